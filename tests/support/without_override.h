#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace dravok {

// While it lives, the process reads and writes only what the permissions allow, even as root.
class WithoutOverride {
 public:
  WithoutOverride() { Set(false); }
  WithoutOverride(const WithoutOverride&) = delete;
  ~WithoutOverride() { Set(true); }

 private:
  // The capabilities by which root reads and writes anywhere.
  static void Set(bool on) {
    constexpr unsigned kOverrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[2]{};
    syscall(SYS_capget, &header, sets);
    sets[0].effective = on ? sets[0].permitted : sets[0].effective & ~kOverrides;
    syscall(SYS_capset, &header, sets);
  }
};

}  // namespace dravok
