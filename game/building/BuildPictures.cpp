/*
 * Turns area, item and style numbers into asset paths; it only builds strings and loads nothing.
 * Pictures come from two fixed tables, one per area, while skeleton paths are put together from a
 * folder, a prefix and the item number. The numbers passed in count from 0, but the skeleton file
 * names count from 1. Apart from the background, which has a fallback, a request outside the known
 * range gives an empty string that the caller has to check for.
 */
#include "game/building/BuildPictures.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/building/BuildProgress.h"

namespace game {

namespace {

using Styles = std::array<const char*, BuildProgress::kStyleCount>;

// One row per item, one column per style, with the row number being the item number. The 19 rows
// match the item count of area 0 in BuildProgress, so a change to one needs the other. Moving a
// row gives its pictures to a different item. A row or name left out would still compile, leaving
// a null pointer from which no string can be made.
constexpr std::array<Styles, 19> kAreaZero = {{
    {"cent/operator/band_hide.png", "cent/operator/band_lose.png", "cent/operator/tige_global.png"},
    {"cent/operator/band_thankful.png", "cent/operator/tige_subset.png", "cent/operator/tige_assign.png"},
    {"cent/operator/band_binary.png", "cent/operator/tige_traffic.png", "cent/operator/tige_housework.png"},
    {"cent/operator/band_coffee.png", "cent/operator/tige_eat.png", "cent/operator/tige_activate.png"},
    {"cent/operator/band_ice.png", "cent/operator/tige_idle.png", "cent/operator/tige_home.png"},
    {"cent/operator/band_blouse.png", "cent/operator/tige_mrs.png", "cent/operator/tige_grandma.png"},
    {"cent/operator/band_rainy.png", "cent/operator/tige_instantiation.png", "cent/operator/tige_farming.png"},
    {"cent/operator/band_bin.png", "cent/operator/tige_neck.png", "cent/operator/tige_dialog.png"},
    {"cent/operator/band_pot.png", "cent/operator/tige_remember.png", "cent/operator/tige_bracket.png"},
    {"cent/operator/band_beginning.png", "cent/operator/band_safety.png", "cent/operator/tige_air.png"},
    {"cent/operator/band_sweater.png", "cent/operator/band_breathe.png", "cent/operator/tige_nurse.png"},
    {"cent/operator/band_soon.png", "cent/operator/band_alone.png", "cent/operator/tige_farm.png"},
    {"cent/operator/band_splitter.png", "cent/operator/band_rollerskating.png", "cent/operator/tige_retell.png"},
    {"cent/operator/band_jeep.png", "cent/operator/band_piano.png", "cent/operator/tige_fractal.png"},
    {"cent/operator/band_invent.png", "cent/operator/band_encourage.png", "cent/operator/tige_phonetelephone.png"},
    {"cent/operator/band_classification.png", "cent/operator/band_watchtower.png", "cent/operator/tige_clipboard.png"},
    {"cent/operator/band_project.png", "cent/operator/band_defer.png", "cent/operator/tige_routine.png"},
    {"cent/operator/band_impossible.png", "cent/operator/band_modeling.png", "cent/operator/tige_transactional.png"},
    {"cent/operator/band_lift.png", "cent/operator/tige_architecture.png", "cent/operator/tige_linker.png"},
}};

// Laid out like the table above, with 15 rows to match the item count of area 1.
constexpr std::array<Styles, 15> kAreaOne = {{
    {"cent/operator/tige_aeroplane.png", "cent/operator/tige_quality.png", "cent/operator/tige_poi.png"},
    {"cent/operator/tige_savepoint.png", "cent/operator/tige_taste.png", "cent/operator/tige_algorithm.png"},
    {"cent/operator/tige_single.png", "cent/operator/tige_textbook.png", "cent/operator/tige_church.png"},
    {"cent/operator/tige_scared.png", "cent/operator/tige_must.png", "cent/operator/tige_suitable.png"},
    {"cent/operator/tige_takeaway.png", "cent/operator/tige_thing.png", "cent/operator/tige_facility.png"},
    {"cent/operator/tige_ocean.png", "cent/operator/tige_exception.png", "cent/operator/tige_declaration.png"},
    {"cent/operator/tige_border.png", "cent/operator/tige_late.png", "cent/operator/tige_six.png"},
    {"cent/operator/tige_soso.png", "cent/operator/tige_screen.png", "cent/operator/tige_underflow.png"},
    {"cent/operator/tige_turning.png", "cent/operator/tige_alive.png", "cent/operator/tige_call.png"},
    {"cent/operator/tige_constraint.png", "cent/operator/tige_schema.png", "cent/operator/tige_bug.png"},
    {"cent/operator/tige_destination.png", "cent/operator/tige_escape.png", "cent/operator/tige_fly.png"},
    {"cent/operator/tige_export.png", "cent/operator/tige_add_in.png", "cent/operator/tige_native.png"},
    {"cent/operator/tige_wrong.png", "cent/operator/tige_those.png", "cent/operator/tige_herself.png"},
    {"cent/operator/tige_competition.png", "cent/operator/tige_authorization.png", "cent/operator/tige_field.png"},
    {"cent/operator/tige_towards.png", "cent/operator/tige_dtd.png", "cent/operator/tige_eight.png"},
}};

}  // namespace

// Area 1, item 2, style 0 gives "cent/operator/tige_single.png". The style counts from 0, while a
// built item's slot in the build record holds style + 1, so a slot value has to be lowered by one
// before it is passed here.
std::string BuildPictures::itemPictureName(int area, int item, int style) {
    // The style is checked in full here because the lookups below test only the item against the
    // table size.
    if (style < 0 || style >= BuildProgress::kStyleCount || item < 0) return {};
    const auto s = static_cast<size_t>(style);
    const auto i = static_cast<size_t>(item);
    if (area == 0 && i < kAreaZero.size()) return kAreaZero[i][s];
    if (area == 1 && i < kAreaOne.size()) return kAreaOne[i][s];
    return {};
}

// Has no empty result, unlike the other lookups here, so a caller cannot use it to find out
// whether an area exists.
std::string BuildPictures::backgroundName(int area) {
    return area == 0 ? "cent/operator/band_catalog.jpg" : "cent/operator/band_tag.jpg";
}

// Area 0, item 3 gives "sus_young/sus_teacher/Abuild_4.skel".
std::string BuildPictures::itemSkeletonName(int area, int item) {
    // itemCount() is 0 for an unknown area, so this one test rejects bad areas as well, and the
    // choice of folder below is only between areas 0 and 1.
    if (item < 0 || item >= BuildProgress::itemCount(area)) return {};
    // The first piece is made a std::string because two plain character pointers cannot be joined
    // with +.
    return std::string(area == 0 ? "sus_young/sus_teacher/" : "sus_young/sus_form/") + "Abuild_" +
           std::to_string(item + 1) + ".skel";
}

// Follows the same range rule as itemSkeletonName(), with its own folders and prefix: area 1, item
// 14 gives "sus_young/sus_frenchman/sta_15.skel".
std::string BuildPictures::sparkleSkeletonName(int area, int item) {
    if (item < 0 || item >= BuildProgress::itemCount(area)) return {};
    return std::string(area == 0 ? "sus_young/sus_hand/" : "sus_young/sus_frenchman/") + "sta_" +
           std::to_string(item + 1) + ".skel";
}

std::string BuildPictures::smokeSkeletonName(int area, int item) {
    // The large pieces of the first room raise dust as they take their look.
    constexpr std::array<int, 7> kDusty = {0, 1, 3, 6, 8, 14, 18};
    // The list doubles as the range check, since it holds only valid items of area 0. Item 2 is
    // not in it and gives an empty string; item 18, the last of the area, gives
    // "AbuildSmoke_19.skel" in the folder below.
    if (area != 0 || std::find(kDusty.begin(), kDusty.end(), item) == kDusty.end()) return {};
    const std::string folder = "sus_young/sus_every/";
    return folder + "AbuildSmoke_" + std::to_string(item + 1) + ".skel";
}

}  // namespace game
