#include "res/resource_table.h"

#include <algorithm>
#include <array>

#include "res/resource_ids.h"

namespace tarvex {
namespace {

// Paths follow the file names under res/pictures/, which the resource library
// compiles in under the prefix "/res".
constexpr std::array<ResourceEntry, 25> kResources{{
    {kIdAppIcon, ResourceKind::Icon, ":/res/tarvex-32.png", 0, 0, ":/res/tarvex-16.png",
     ":/res/tarvex-64.png"},
    {129, ResourceKind::Bitmap, ":/res/flag-dem.bmp", 0, 0, nullptr, ":/res/flag-dem@2x.png"},
    {130, ResourceKind::Bitmap, ":/res/flag-bef.bmp", 0, 0, nullptr, ":/res/flag-bef@2x.png"},
    {131, ResourceKind::Bitmap, ":/res/flag-esp.bmp", 0, 0, nullptr, ":/res/flag-esp@2x.png"},
    {132, ResourceKind::Bitmap, ":/res/flag-frf.bmp", 0, 0, nullptr, ":/res/flag-frf@2x.png"},
    {133, ResourceKind::Bitmap, ":/res/flag-iep.bmp", 0, 0, nullptr, ":/res/flag-iep@2x.png"},
    {134, ResourceKind::Bitmap, ":/res/flag-itl.bmp", 0, 0, nullptr, ":/res/flag-itl@2x.png"},
    {135, ResourceKind::Bitmap, ":/res/flag-luf.bmp", 0, 0, nullptr, ":/res/flag-luf@2x.png"},
    {136, ResourceKind::Bitmap, ":/res/flag-nlg.bmp", 0, 0, nullptr, ":/res/flag-nlg@2x.png"},
    {137, ResourceKind::Bitmap, ":/res/flag-ats.bmp", 0, 0, nullptr, ":/res/flag-ats@2x.png"},
    {138, ResourceKind::Bitmap, ":/res/flag-pte.bmp", 0, 0, nullptr, ":/res/flag-pte@2x.png"},
    {139, ResourceKind::Bitmap, ":/res/flag-fim.bmp", 0, 0, nullptr, ":/res/flag-fim@2x.png"},
    {140, ResourceKind::Bitmap, ":/res/flag-eur.bmp", 0, 0, nullptr, ":/res/flag-eur@2x.png"},
    {141, ResourceKind::Bitmap, ":/res/flag-grd.bmp", 0, 0, nullptr, ":/res/flag-grd@2x.png"},
    {143, ResourceKind::Bitmap, ":/res/flag-sit.bmp", 0, 0, nullptr, ":/res/flag-sit@2x.png"},
    {144, ResourceKind::Bitmap, ":/res/flag-cyp.bmp", 0, 0, nullptr, ":/res/flag-cyp@2x.png"},
    {145, ResourceKind::Bitmap, ":/res/flag-mtl.bmp", 0, 0, nullptr, ":/res/flag-mtl@2x.png"},
    {146, ResourceKind::Bitmap, ":/res/flag-skk.bmp", 0, 0, nullptr, ":/res/flag-skk@2x.png"},
    {147, ResourceKind::Bitmap, ":/res/flag-eek.bmp", 0, 0, nullptr, ":/res/flag-eek@2x.png"},
    {148, ResourceKind::Bitmap, ":/res/flag-lvl.bmp", 0, 0, nullptr, ":/res/flag-lvl@2x.png"},
    {149, ResourceKind::Bitmap, ":/res/flag-ltl.bmp", 0, 0, nullptr, ":/res/flag-ltl@2x.png"},
    {150, ResourceKind::Bitmap, ":/res/flag-hrk.bmp", 0, 0, nullptr, ":/res/flag-hrk@2x.png"},
    {151, ResourceKind::Bitmap, ":/res/flag-bgn.bmp", 0, 0, nullptr, ":/res/flag-bgn@2x.png"},
    {kIdLogoBitmap, ResourceKind::Bitmap, ":/res/logo.bmp", 0, 0, nullptr, ":/res/logo@2x.png"},
    // The hot spot is the tip of the raised index finger.
    {kIdHandCursor, ResourceKind::Cursor, ":/res/hand.png", 14, 5, nullptr, nullptr},
}};

}  // namespace

const ResourceEntry* FindResource(int id) {
    const auto* it = std::find_if(kResources.begin(), kResources.end(),
                                  [id](const ResourceEntry& e) { return e.id == id; });
    return it == kResources.end() ? nullptr : &*it;
}

}  // namespace tarvex
