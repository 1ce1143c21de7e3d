/*
 * Handles the archive's files and the request for its text; a named file is unwrapped first and
 * deciphered after that.
 */
#include "shell/stores/archive_tool.h"

#include "engine/app/engine.h"
#include "framework/debug/debug_ex.h"
#include "shell/archive/string_stream.h"
#include "shell/web/web_request.h"

namespace dravok {

// Joined as texts because `archivefile` begins with a slash: the path operator would take it as
// rooted and drop the data folder.
ArchiveTool::ArchiveTool() : archivepath(Engine::Current().DataFolder().string() + archivefile) {}

Sequence ArchiveTool::GetSaveData(std::function<void(bool, const std::string&)> ac) {
  return Fetch(archivefile, {}, [ac](const WebRequest& request) {
    // A failed connection is logged but does not end the callback: `ac` still runs, with false if
    // the body is empty.
    if (request.ConnectionFailed()) DebugEX::Log("读取到的本地资源是   资源读取失败", request.Error());
    DebugEX::Log("读取到的本地资源是", archivefile, request.Body());
    ac(!request.Body().empty(), request.Body());
  });
}

void ArchiveTool::DeletFile(const std::filesystem::path& path) {
  if (std::filesystem::is_regular_file(path)) std::filesystem::remove(path);
}

std::string ArchiveTool::LoadNamed(const std::string& name) const {
  const std::filesystem::path file = archivepath / (name + ".txt");
  DebugEX::Log("载入存档路径", file.string());
  if (!std::filesystem::is_regular_file(file)) return {};
  return DecryptBytes(archive::UnwrapString(store_files::Read(file)));
}

}  // namespace dravok
