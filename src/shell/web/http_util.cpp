/*
 * Adapts Fetch to plain callbacks and keeps one component on a node of its own, made on the first
 * request for it.
 */
#include "shell/web/http_util.h"

#include "engine/app/scenes.h"
#include "shell/web/web_request.h"

namespace dravok {

Handle<HttpUtil> HttpUtil::Instacne() {
  if (!instacne) {
    instacne = scenes::Root().AddChild("HttpObj").Add<HttpUtil>();
    instacne->node().SurviveSceneChanges();
  }
  return instacne;
}

Sequence HttpUtil::get(std::string url, Callback callback) {
  return Fetch(std::move(url), {}, [callback](const WebRequest& request) {
    // An error status still passes on the body received with it, unlike post, which replaces it
    // with empty text.
    if (callback) callback(!request.Error().empty(), request.Body());
  });
}

Sequence HttpUtil::post(std::string url, std::string postData, Callback callback) {
  return Fetch(std::move(url), {.json_body = std::move(postData)}, [callback](const WebRequest& request) {
    const bool succeeded = request.Error().empty();
    if (callback) callback(succeeded, succeeded ? request.Body() : "");
  });
}

}  // namespace dravok
