#pragma once

#include <nlohmann/json.hpp>

// The fields of the answers to `look` and `state`. Programs outside the repository read them: add, but change none.
namespace dravok::drive {

using Json = nlohmann::ordered_json;

Json LookAnswer();
Json StateAnswer();

}  // namespace dravok::drive
