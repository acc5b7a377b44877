#pragma once
// The component's own version, shown with its build date (mModulio_data) in
// the captions of its windows.

namespace velmora {

inline constexpr int kModulio_versija_major = 1;
inline constexpr int kModulio_versija_minor = 0;
inline constexpr int kModulio_versija_revision = 0;

}  // namespace velmora
