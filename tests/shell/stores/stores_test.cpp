/*
 * Tests the stores that keep saves and archives, the web requests and a few helpers, with files in
 * the test's data folder and servers on the loopback address. A LoopbackServer answers from its
 * own thread, while Finish steps the engine until the request's sequence ends and Ask hands back
 * what the callback got. What true means depends on the call: get flags an error with it, post a
 * success.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "framework/framework_test.h"
#include "framework/utils/math_g_collections.h"
#include "shell/archive/archive_manager.h"
#include "shell/archive/damaged_archive.h"
#include "shell/archive/string_stream.h"
#include "shell/stores/archive_messages.h"
#include "shell/stores/archive_tool.h"
#include "shell/stores/db_mgr.h"
#include "shell/stores/game_data_manager.h"
#include "shell/stores/spare_records.h"
#include "shell/web/http_util.h"
#include "shell/web/md5_utils.h"
#include "shell/web/web_request.h"

namespace dravok {
namespace {

const std::string kOk = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nnew";
const std::string kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone";
// Promises nine bytes and sends two, so the client sees the connection close too early.
const std::string kCutOff = "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nne";

// Answers one request on the loopback address, once it has read up to `request_end`.
class LoopbackServer {
 public:
  // With no port given, the system picks a free one, which getsockname reads back for the url. The
  // socket listens before the thread starts, so a client may connect at once. The thread holds
  // copies of answer and request_end because it outlives the constructor.
  explicit LoopbackServer(std::string answer, std::string request_end = "\r\n\r\n") {
    setenv("no_proxy", "*", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(socket_, generic, size) == 0 && listen(socket_, 1) == 0 &&
                getsockname(socket_, generic, &size) == 0);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::thread([=, this] {
      const int client = accept(socket_, nullptr, nullptr);
      if (client < 0) return;
      for (char byte; !request_.ends_with(request_end) && read(client, &byte, 1) == 1;) request_ += byte;
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(client);
    });
  }
  ~LoopbackServer() {
    Stop();
    close(socket_);
  }

  // Gives the request that came.
  const std::string& Stop() {
    // Shutting down the listening socket wakes a waiting accept, and after the join request_ can
    // be read without a race. A connection already accepted is not woken, so the join waits until
    // that client has been answered or has closed. Calling this again does no harm, as the
    // destructor does.
    shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    return request_;
  }

  std::string url;

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::string request_;
  std::thread thread_;
};

class Stores : public FrameworkTest {
 protected:
  using Answer = std::pair<bool, std::string>;

  void Finish(Sequence sequence) {
    for (const RunningSequence running = HttpUtil::Instacne()->StartSequence(std::move(sequence)); running; Step()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The callback writes to a local, which works because Finish returns only when the sequence has
  // ended. If it is never called, value() throws and the test fails.
  Answer Ask(auto request, auto... arguments) {
    std::optional<Answer> answer;
    Finish(request(arguments..., [&](bool flag, const std::string& text) { answer = {flag, text}; }));
    return answer.value();
  }

  GameDataManager& saves_ = *GameDataManager::Instance();
};

TEST_F(Stores, GetFlagsAnErrorAndPostFlagsSuccess) {
  EXPECT_EQ(Ask(HttpUtil::get, LoopbackServer(kOk).url), Answer(false, "new"));
  EXPECT_EQ(Ask(HttpUtil::get, LoopbackServer(kNotFound).url), Answer(true, "gone"));
  EXPECT_EQ(Ask(HttpUtil::post, LoopbackServer(kNotFound, "{}").url, "{}"), Answer(false, ""));

  LoopbackServer server(kOk, "[\"石\"]");
  EXPECT_EQ(Ask(HttpUtil::post, server.url, "[\"石\"]"), Answer(true, "new"));
  EXPECT_TRUE(server.Stop().starts_with("POST / "));
  EXPECT_NE(server.Stop().find("Content-Type: application/json"), std::string::npos);
  EXPECT_EQ(Ask(HttpUtil::get, server.url), Answer(true, ""));
  EXPECT_EQ(Ask(HttpUtil::get, std::string("file://") + __FILE__), Answer(true, ""));
}

TEST_F(Stores, ARequestToASilentServerTimesOut) {
  LoopbackServer server(kOk, "never sent");
  WebRequest request(server.url, {.timeout = std::chrono::milliseconds(50)});
  while (!request.Poll()) std::this_thread::yield();
  EXPECT_NE(request.Error(), "");
}

TEST_F(Stores, OnlyACompleteDownloadReplacesTheFile) {
  const auto file = saves_.FileCloudLocalPath();
  Finish(saves_.CoverLoadFile("old", file));
  // The first three answers are one fault each and must leave the old text. kOk comes last because
  // it changes the file.
  expected_faults_ = 3;
  for (const std::string& answer : {kNotFound, kCutOff, std::string(), kOk}) {
    Finish(saves_.DownLoadFile(LoopbackServer(answer).url, file));
    EXPECT_EQ(store_files::Read(file), answer == kOk ? "new" : "old");
  }
  EXPECT_THROW(XmlSaver::LoadXML(file), DamagedArchive);
}

TEST_F(Stores, MessagesAreSavedEncipheredByName) {
  ArchiveSaveData data;
  data.set_uid(1);
  data.add_completeevent(300);
  saves_.Save(data, "save");
  // Uid 1 is the bytes 08 01. The list is 1A 02 and then 300 as AC 02, since 0x2C + 2 * 128 is
  // 300.
  EXPECT_EQ(saves_.Load("save"), "\x08\x01\x1A\x02\xAC\x02");
  EXPECT_EQ(store_files::Read(DataFolder() / "saves/Saves/save.dat"), "eqXcUa1BzLaHbnYPlVSFFg==");
  EXPECT_THROW(saves_.Save(data, "../save"), std::invalid_argument);
  saves_.Delete("save");
  EXPECT_EQ(saves_.LoadByString("save"), std::nullopt);
}

TEST_F(Stores, ThePlainArchiveIsNotReadBack) {
  ArchiveTool& tool = *ArchiveTool::Instance();
  ArchiveManager::SaveArchive();
  EXPECT_EQ(store_files::Read(DataFolder() / "archive.json"), "null");
  tool.WriteArchive(ArchiveSaveData());
  EXPECT_EQ(store_files::Read(tool.archivepath), R"({"Uid":0,"Page":0,"CompleteEvent":[]})");
  EXPECT_EQ(tool.LoadData<RewardList>(), "");
  EXPECT_EQ(Ask(ArchiveTool::GetSaveData), Answer(false, ""));

  // LoadData looks in archivepath as a folder with a file named after the type, so the plain file
  // has to go before the folder can be made.
  tool.DeletFile(tool.archivepath);
  std::filesystem::create_directory(tool.archivepath);
  store_files::Write(tool.archivepath / "RewardList.txt", archive::WrapString(tool.Encrypt("\xFF")));
  EXPECT_EQ(tool.LoadData<RewardList>(), "\xFF");
}

TEST_F(Stores, EventsAreLoggedUnlessTheirDataIsAText) {
  DBMgr::TrackEvent("kept", 1);
  DBMgr::TrackEvent("dropped", "text");
  DBMgr::AddEvent("win");
  EXPECT_TRUE(Logged("#kept") && Logged(R"({"#win":1})") && !Logged("dropped"));
}

TEST(MapFields, TakeTheMapHelpers) {
  google::protobuf::Map<std::int64_t, int> field;
  // The second value is added to the first, so 2 and 3 leave 5 under key 7.
  for (const int value : {2, 3}) MathG::TryAddValue(field, 7, value);
  EXPECT_EQ(MathG::ToValueList(field), std::vector{5});
}

TEST(Md5, HashesTheGb2312Bytes) {
  EXPECT_EQ(Md5Utils::MD5Encrypt("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Utils::MD5Encrypt("中文"), "bcce109775e8e1972e9f5fcda3e12895");
  // Each of the three characters after the a is hashed as a single question mark, even the last,
  // which takes four bytes in UTF-8.
  EXPECT_EQ(Md5Utils::MD5Encrypt("a·—😀"), Md5Utils::MD5Encrypt("a???"));
}

}  // namespace
}  // namespace dravok
