#include "platform/gfx/resource.h"

#include <cctype>

#include "platform/gfx/trace.h"

namespace lw::gfx {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

void ResourceModule::Add(std::string_view name, uint16_t type, std::span<const uint8_t> data) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (ResourceEntry& e : entries_)
    if (e.type == type && e.name == upper) {
      e.data = data;
      return;
    }
  entries_.push_back({std::move(upper), type, data});
}

const ResourceEntry* ResourceModule::Find(std::string_view name, uint16_t type) const {
  for (const ResourceEntry& e : entries_)
    if (e.type == type && SameName(e.name, name)) return &e;
  return nullptr;
}

ResourceModule& ProgramModule() {
  static ResourceModule m;
  return m;
}

ResourceInfo FindResource(ResourceModule& module, const char* name, uint16_t type) {
  TraceCall("FindResource");
  return name ? module.Find(name, type) : nullptr;
}

uint32_t SizeofResource(ResourceModule&, ResourceInfo info) {
  return info ? static_cast<uint32_t>(info->data.size()) : 0;
}

ResourceHandle LoadResource(ResourceModule& module, ResourceInfo info) {
  TraceCall("LoadResource");
  if (!info) return nullptr;
  ++module.loaded;
  return new ResourceMemory{&module, info};
}

const uint8_t* LockResource(ResourceHandle h) {
  TraceCall("LockResource");
  if (!h) return nullptr;
  ++h->locks;
  ++h->module->locked;
  return h->entry->data.data();
}

bool GlobalUnlock(ResourceHandle h) {
  TraceCall("GlobalUnlock");
  if (!h || h->locks == 0) return false;
  --h->locks;
  --h->module->locked;
  return h->locks > 0;
}

void FreeResource(ResourceHandle h) {
  TraceCall("FreeResource");
  if (!h) return;
  h->module->locked -= h->locks;
  --h->module->loaded;
  delete h;
}

}  // namespace lw::gfx
