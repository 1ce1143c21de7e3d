#pragma once

#include <archivedata.pb.h>

#include <nlohmann/json.hpp>

// Beside the generated class, where the JSON library looks for it.
inline void to_json(nlohmann::ordered_json& json, const ArchiveSaveData& data) {
  json = {{"Uid", data.uid()}, {"Page", data.page()}, {"CompleteEvent", data.completeevent()}};
}

namespace dravok::ArchivedataReflection {

// The schema of the archive's messages.
inline const google::protobuf::FileDescriptor& Descriptor() { return *ArchiveSaveData::descriptor()->file(); }

}  // namespace dravok::ArchivedataReflection
