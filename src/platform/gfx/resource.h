// The program's own resources and the calls that reach them: find, load,
// lock, unlock and free, over a table the build registers.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lw::gfx {

constexpr uint16_t RT_BITMAP = 2;

struct ResourceEntry {
  std::string name;  // upper case, as resource compilers store names
  uint16_t type = 0;
  std::span<const uint8_t> data;  // not owned: the table outlives the module
};

// A module's resource table, and the count of loads and locks still held.
class ResourceModule {
public:
  void Add(std::string_view name, uint16_t type, std::span<const uint8_t> data);
  void Clear() { entries_.clear(); }
  // Names match in any letter case, as resource names do.
  const ResourceEntry* Find(std::string_view name, uint16_t type) const;
  const std::vector<ResourceEntry>& Entries() const { return entries_; }

  int loaded = 0;  // LoadResource without FreeResource
  int locked = 0;  // LockResource without GlobalUnlock

private:
  std::vector<ResourceEntry> entries_;
};

// The program's module; the embedded bitmaps are registered into it.
ResourceModule& ProgramModule();

using ResourceInfo = const ResourceEntry*;
// A loaded resource; FreeResource deletes it.
struct ResourceMemory {
  ResourceModule* module;
  const ResourceEntry* entry;
  int locks = 0;
};
using ResourceHandle = ResourceMemory*;

ResourceInfo FindResource(ResourceModule& module, const char* name, uint16_t type);  // null when absent
uint32_t SizeofResource(ResourceModule& module, ResourceInfo info);
ResourceHandle LoadResource(ResourceModule& module, ResourceInfo info);  // null for a null info
const uint8_t* LockResource(ResourceHandle handle);
// Returns true while locks remain, as the old call did.
bool GlobalUnlock(ResourceHandle handle);
void FreeResource(ResourceHandle handle);

}  // namespace lw::gfx
