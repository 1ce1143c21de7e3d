/*
 * Recycles message payloads through one process-wide queue, taken from at the front and refilled
 * at the back. It has no upper bound, so it grows to the most payloads ever out at once.
 */
#include "framework/messages/msg_data.h"

#include <deque>

namespace dravok {
namespace {

std::deque<std::unique_ptr<MsgData>> m_msgQueue;

}  // namespace

std::unique_ptr<MsgData> MsgData::Obtain() {
  if (m_msgQueue.empty()) return std::make_unique<MsgData>();
  std::unique_ptr<MsgData> payload = std::move(m_msgQueue.front());
  m_msgQueue.pop_front();
  return payload;
}

void MsgData::Release(std::unique_ptr<MsgData> payload) {
  payload->arg1 = payload->arg2 = payload->arg3 = 0;
  payload->boolArg = payload->boolArg2 = false;
  payload->msg1.clear();
  // Lets go of the contents now, not at the next use.
  payload->data.reset();
  m_msgQueue.push_back(std::move(payload));
}

}  // namespace dravok
