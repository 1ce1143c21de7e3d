/*
 * Maps save names to files in one folder and passes their bytes to and from `XmlSaver`. The two
 * sequences write to a path that the caller gives, and create the save folder before they start. A
 * download gathers the whole body in memory, one poll a frame, and touches the file only after the
 * last poll.
 */
#include "shell/stores/game_data_manager.h"

#include <stdexcept>

#include "framework/debug/debug_ex.h"
#include "shell/web/web_request.h"

namespace dravok {
namespace {

constexpr const char* kSaveFolder = "Saves";

void LogProgress(std::int64_t total, std::int64_t received) {
  // 50 bytes of 200 give 25%. A total of zero or less gives "?", which also avoids dividing by
  // zero.
  DebugEX::Log(total, received, total > 0 ? fmt::format("{}%", received * 100 / total) : "?");
}

}  // namespace

std::optional<std::string> GameDataManager::Load(const std::string& name) const {
  const Path file = FileOf(name);
  return xs.HasFile(file) ? std::optional(xs.LoadXmlBytes(file)) : std::nullopt;
}

std::optional<std::string> GameDataManager::LoadByString(const std::string& name) const {
  const Path file = FileOf(name);
  return xs.HasFile(file) ? std::optional(xs.LoadXML(file)) : std::nullopt;
}

void GameDataManager::Delete(const std::string& name) {
  const Path file = FileOf(name);
  if (!XmlSaver::HasFile(file)) return;
  LogInfo("成功删除存档" + name);
  std::filesystem::remove(file);
}

// Both parameters are taken by value, so that they live in the coroutine across its waits;
// references could dangle.
Sequence GameDataManager::DownLoadFile(std::string url, Path localPath) {
  CreateSaveFolder();
  WebRequest request(url, {});
  LogInfo("localPath" + localPath.string());
  for (std::size_t logged = 0;;) {
    const bool done = request.Poll();
    // Logs only when the body has grown, and before the loop can end, so the last bytes are
    // reported too.
    if (request.Body().size() > logged) LogProgress(request.AnnouncedSize(), logged = request.Body().size());
    if (done) break;
    co_await NextFrame{};
  }
  if (!request.Error().empty()) throw std::runtime_error("the download failed: " + request.Error());
  Replace(localPath, request.Body());
}

Sequence GameDataManager::CoverLoadFile(std::string context, Path localPath) {
  CreateSaveFolder();
  Replace(localPath, context);
  // This wait makes the function a coroutine; the file is already written by then.
  co_await NextFrame{};
}

GameDataManager::Path GameDataManager::FileOf(const std::string& name) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the literal's full length, so the zero character is searched for as
  // well; a plain C string would end before it.
  if (name.find_first_of("/\\\0"sv) != std::string::npos) throw std::invalid_argument("a save's name cannot be a path");
  return GetDataPath() / kSaveFolder / (name + ".dat");
}

void GameDataManager::CreateSaveFolder() { std::filesystem::create_directories(GetDataPath() / kSaveFolder); }

void GameDataManager::Replace(const Path& file, const std::string& bytes) {
  // Asked before the write, after which the file would be there in either case.
  const bool existed = XmlSaver::HasFile(file);
  XmlSaver::CreateXMLNoEn(file, bytes);
  if (existed) LogInfo("成功删除本地文件" + file.string());
}

}  // namespace dravok
