#include "res/resource_table.h"

#include <algorithm>
#include <array>

#include "res/resource_ids.h"

namespace tarvex {
namespace {

// Paths follow the file names under res/pictures/, which the resource library
// compiles in under the prefix "/res".
constexpr std::array<ResourceEntry, 16> kResources{{
    {kIdAppIcon, ResourceKind::Icon, ":/res/tarvex-32.png", 0, 0, ":/res/tarvex-16.png"},
    {129, ResourceKind::Bitmap, ":/res/flag-dem.bmp", 0, 0, nullptr},
    {130, ResourceKind::Bitmap, ":/res/flag-bef.bmp", 0, 0, nullptr},
    {131, ResourceKind::Bitmap, ":/res/flag-esp.bmp", 0, 0, nullptr},
    {132, ResourceKind::Bitmap, ":/res/flag-frf.bmp", 0, 0, nullptr},
    {133, ResourceKind::Bitmap, ":/res/flag-iep.bmp", 0, 0, nullptr},
    {134, ResourceKind::Bitmap, ":/res/flag-itl.bmp", 0, 0, nullptr},
    {135, ResourceKind::Bitmap, ":/res/flag-luf.bmp", 0, 0, nullptr},
    {136, ResourceKind::Bitmap, ":/res/flag-nlg.bmp", 0, 0, nullptr},
    {137, ResourceKind::Bitmap, ":/res/flag-ats.bmp", 0, 0, nullptr},
    {138, ResourceKind::Bitmap, ":/res/flag-pte.bmp", 0, 0, nullptr},
    {139, ResourceKind::Bitmap, ":/res/flag-fim.bmp", 0, 0, nullptr},
    {140, ResourceKind::Bitmap, ":/res/flag-eur.bmp", 0, 0, nullptr},
    {141, ResourceKind::Bitmap, ":/res/flag-grd.bmp", 0, 0, nullptr},
    {kIdLogoBitmap, ResourceKind::Bitmap, ":/res/logo.bmp", 0, 0, nullptr},
    // The hot spot is the tip of the raised index finger.
    {kIdHandCursor, ResourceKind::Cursor, ":/res/hand.png", 14, 5, nullptr},
}};

}  // namespace

const ResourceEntry* FindResource(int id) {
    const auto* it = std::find_if(kResources.begin(), kResources.end(),
                                  [id](const ResourceEntry& e) { return e.id == id; });
    return it == kResources.end() ? nullptr : &*it;
}

}  // namespace tarvex
