// Reading bones, slots, skins, mix times and timelines: what is kept, what falls back, where
// hostile sizes stop.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/EngineLog.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

namespace {

using engine::SkeletonData;

// Writes the bones in their kept order, each followed by "<" and its parent's name: "r a<r" is a
// root r with a child a. The root has parent -1 and gets no suffix.
std::string boneList(const SkeletonData& data) {
    std::string out;
    for (const auto& b : data.bones)
        out += (out.empty() ? "" : " ") + b.name + (b.parent < 0 ? "" : "<" + data.bones[b.parent].name);
    return out;
}

// Writes each slot as name@bone, then "=" and the setup attachment, "+" for additive blending and
// "~" with the alpha from 0 to 255 when it is not opaque. So "s@a=p+~128" is slot s on bone a,
// showing p, additive, with alpha 0x80.
std::string slotList(const SkeletonData& data) {
    std::string out;
    for (const auto& s : data.slots) {
        out += (out.empty() ? "" : " ") + s.name + "@" + data.bones[s.bone].name;
        // setupAttachment is an index into the slot's own list of names; below 0 the slot starts
        // empty.
        if (s.setupAttachment >= 0) out += "=" + s.attachmentNames[s.setupAttachment];
        if (s.blend == engine::SkeletonBlend::Additive) out += "+";
        if (s.color[3] < 1) out += "~" + std::to_string(static_cast<int>(s.color[3] * 255 + 0.5f));
    }
    return out;
}

TEST(SkeletonRigDataTest, BadBonesAndSlotsAreSkippedAndNoted) {
    struct Case {
        const char* label;
        const char* json;
        const char* bones;
        const char* slots;
        bool noted;
    };
    // A parent is looked up among the bones kept so far. With a on the unknown x, a goes, then b,
    // which hangs from a, while c on r stays. For the same reason a child listed before its parent
    // is dropped and the parent is kept. Every kept parent therefore has a lower index than its
    // child, which lets poses be worked out in one pass.
    const Case cases[] = {
        {"a good rig", R"({"bones": [{"name": "r"}, {"name": "a", "parent": "r", "x": 3}],
           "slots": [{"name": "s", "bone": "a", "attachment": "p", "color": "#00000080", "blend": "additive"}]})",
         "r a<r", "s@a=p+~128", false},
        {"unknown parent: the bone and what hangs from it go",
         R"({"bones": [{"name": "r"}, {"name": "a", "parent": "x"}, {"name": "b", "parent": "a"}, {"name": "c", "parent": "r"}]})",
         "r c<r", "", true},
        {"a child before its parent", R"({"bones": [{"name": "r"}, {"name": "b", "parent": "a"}, {"name": "a", "parent": "r"}]})",
         "r a<r", "", true},
        {"a second root", R"({"bones": [{"name": "r"}, {"name": "q"}]})", "r", "", true},
        {"a first bone with a parent", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "r"}]})", "r", "", true},
        {"names missing, empty, of the wrong kind or twice",
         R"({"bones": [{"name": "r"}, {"parent": "r"}, {"name": "", "parent": "r"}, {"name": 4, "parent": "r"},
                      {"name": "r", "parent": "r"}, 7, "bone"]})",
         "r", "", true},
        {"slots on unknown bones, without names, twice",
         R"({"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "x"}, {"bone": "r"}, {"name": "t", "bone": "r"},
                      {"name": "t", "bone": "r"}]})",
         "r", "t@r", true},
        {"colours that cannot be read stay white, blends other than additive are normal",
         R"({"bones": [{"name": "r"}], "slots": [{"name": "a", "bone": "r", "color": "#12345"},
                      {"name": "b", "bone": "r", "color": "red", "blend": "screen"}, {"name": "c", "bone": "r", "color": "#GG0000"}]})",
         "r", "a@r b@r c@r", true},
        {"slots without bones", R"({"slots": [{"name": "s", "bone": "r"}]})", "", "", false},
        {"lists of the wrong kind", R"({"bones": {"name": "r"}, "slots": "s"})", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SkeletonData data;
        // Bad entries do not fail the parse; they are left out and, where the case says so, noted
        // in problems.
        ASSERT_TRUE(SkeletonData::parse(c.json, data));
        EXPECT_EQ(boneList(data), c.bones);
        EXPECT_EQ(slotList(data), c.slots);
        EXPECT_EQ(!data.problems.empty(), c.noted);
    }
}

TEST(SkeletonRigDataTest, TimelinesKeepTheirUsableKeysInTimeOrder) {
    SkeletonData data;
    ASSERT_TRUE(SkeletonData::parse(R"({
      "defaultDuration": 3,
      "bones": [{"name": "r"}],
      "slots": [{"name": "s", "bone": "r"}],
      "animations": [
        {"name": "keys", "bones": {"r": {
           "rotate": [[0, 10], [0.5, "x"], [0.2], [1, 20, "stepped"], [0.8, 5], "k", [1.25, 30]],
           "translate": [[0, 1]], "scale": [[2, 1, 1]], "twist": [[0, 1]]}, "nobody": {"rotate": [[0, 1]]}},
         "slots": {"s": {"color": [[0, "#FF0000"], [0.5, "nope"]], "attachment": [[0, "a"], [0.1, null], [0.2, 3]]}},
         "events": [[0.5, "hit"], [0.4, "early"], [0.6, ""], [1.5, "late"]]},
        {"name": "still"},
        {"name": "short", "duration": 0.5, "bones": {"r": {"rotate": [[0, 0], [1, 90]]}}}
      ]
    })", data));
    ASSERT_EQ(data.animations.size(), 3u);
    const engine::SkeletonAnimationInfo& keys = data.animations[0];
    ASSERT_EQ(keys.boneTimelines.size(), 2u);  // rotate and scale; translate had no usable key
    const auto& rotate = keys.boneTimelines[0].keys;
    // Kept are the keys at 0, 1 and 1.25 s. "x" is no number, [0.2] has no value, "k" is no list,
    // and 0.8 comes after 1, so it would run back in time. Keys out of order are dropped, not
    // sorted in.
    ASSERT_EQ(rotate.size(), 3u);
    EXPECT_EQ(rotate[1].time, 1);
    EXPECT_TRUE(rotate[1].stepped);
    EXPECT_EQ(rotate[2].values[0], 30);
    // The mask for bone 0 names the kinds of timeline that were kept, so translate and the unknown
    // "twist" are absent from it.
    EXPECT_EQ(keys.bonesKeyed[0], engine::kBoneRotate | engine::kBoneScale);
    ASSERT_EQ(keys.slotTimelines.size(), 1u);
    EXPECT_EQ(keys.slotTimelines[0].colors.size(), 1u);
    EXPECT_EQ(keys.slotTimelines[0].colors[0].values[3], 1.0f);  // no alpha: opaque
    // The text and the null are usable and the number 3 is not. Null becomes -1, which empties the
    // slot at that time.
    ASSERT_EQ(keys.slotTimelines[0].attachments.size(), 2u);
    EXPECT_EQ(keys.slotTimelines[0].attachments[1].attachment, -1);
    EXPECT_EQ(data.slots[0].attachmentNames, std::vector<std::string>{"a"});
    // "early" at 0.4 s follows an event at 0.5 s and the next one has no name, so "hit" and "late"
    // remain.
    ASSERT_EQ(keys.events.size(), 2u);
    EXPECT_EQ(keys.events[1].name, "late");
    // The scale key at 2 s is later than the last rotation at 1.25 s and the last event at 1.5 s.
    EXPECT_FLOAT_EQ(keys.duration, 2);  // the last key of any timeline
    EXPECT_FLOAT_EQ(data.animations[1].duration, 3);  // no keys: the file's default
    // A stated duration wins even over a key that lies beyond it, here at 1 s.
    EXPECT_FLOAT_EQ(data.animations[2].duration, 0.5f);  // said outright
    EXPECT_FALSE(data.problems.empty());
}

TEST(SkeletonRigDataTest, SkinsMixesAndTheOldSkinListReadSideBySide) {
    SkeletonData data;
    ASSERT_TRUE(SkeletonData::parse(R"({
      "bones": [{"name": "r"}],
      "slots": [{"name": "s", "bone": "r", "attachment": "a"}],
      "skins": {"default": {"s": {"a": {"image": "p/a.png", "x": 2, "width": 30, "height": -4}, "b": {"x": 1}},
                            "ghost": {"a": {"image": "p/g.png"}}},
                "red": {"s": {"a": {"image": "p/red.png", "scaleX": 1e9}}}, "empty": 4},
      "mix": {"default": 0.25, "pairs": [["idle", "jump", 0.5], ["idle", 1], ["x", "y", -1]]}
    })", data));
    // "empty" is a number where an object belongs, so it does not become a skin.
    EXPECT_EQ(data.skins, (std::vector<std::string>{"default", "red"}));
    ASSERT_NE(data.findSkinData("red"), nullptr);
    const engine::SkeletonSkinEntry& a = data.findSkinData("default")->entries.at(0);
    EXPECT_EQ(a.data.image, "p/a.png");
    EXPECT_EQ(a.data.x, 2);
    EXPECT_EQ(a.data.width, 30);
    EXPECT_EQ(a.data.height, 0);  // unusable: the picture's own
    // "ghost" is not a slot of this rig, so its attachment is left out as well.
    EXPECT_EQ(data.findSkinData("default")->entries.size(), 1u);  // "b" had no picture
    // A scale of 1e9 is out of bounds and falls back to 1, while the attachment itself stays.
    EXPECT_EQ(data.findSkinData("red")->entries.at(0).data.scaleX, 1);
    // One usable attachment in "default" and one in "red".
    EXPECT_EQ(data.attachmentCount, 2);
    EXPECT_FLOAT_EQ(data.mixDuration("idle", "jump"), 0.5f);
    // Pairs have a direction: idle to jump is set to 0.5, but the way back takes the default.
    EXPECT_FLOAT_EQ(data.mixDuration("jump", "idle"), 0.25f);
    // An empty first name means that nothing played before, so there is nothing to fade from and
    // the default does not apply.
    EXPECT_FLOAT_EQ(data.mixDuration("", "idle"), 0);

    // Parsed into the same object on purpose: the bones, skins and mixes of the first description
    // must not show through. A plain list gives skin names without attachments, so findSkinData
    // finds none, and the repeated "red" is listed once.
    ASSERT_TRUE(SkeletonData::parse(R"({"bones": [{"name": "r"}], "skins": ["red", "red"]})", data));
    EXPECT_EQ(data.skins, std::vector<std::string>{"red"});
    EXPECT_EQ(data.findSkinData("red"), nullptr);
}

TEST(SkeletonRigDataTest, HostileSizesStopAtTheirCaps) {
    std::string bones = R"({"name": "b0"})";
    std::string slots, keys = "[0, 0]";
    // 400 bones in one long chain and 399 slots. Each slot sits on b0, so none is lost merely
    // because its bone fell beyond the cap.
    for (int i = 1; i < 400; ++i) {
        bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) + "\"}";
        slots += std::string(i > 1 ? ", " : "") + R"({"name": "s)" + std::to_string(i) + R"(", "bone": "b0"})";
    }
    // Times rise by 0.001 s from key to key, so all 3000 keys are usable and the cap alone decides
    // how many stay.
    for (int i = 1; i < 3000; ++i) keys += ", [" + std::to_string(i * 0.001) + ", 1]";
    const std::string json = R"({"bones": [)" + bones + R"(], "slots": [)" + slots + R"(],
        "animations": [{"name": "long", "bones": {"b0": {"rotate": [)" + keys + "]}}}]}";
    SkeletonData data;
    // Reaching a cap shortens the lists but does not fail the parse.
    ASSERT_TRUE(SkeletonData::parse(json, data));
    EXPECT_EQ(data.bones.size(), SkeletonData::kMaxBones);
    EXPECT_EQ(data.slots.size(), SkeletonData::kMaxSlots);
    EXPECT_EQ(data.animations.at(0).boneTimelines.at(0).keys.size(), SkeletonData::kMaxKeys);
}

class SkeletonFallbackTest : public test_support::SkeletonTest {};

TEST_F(SkeletonFallbackTest, ARigWithNothingToDrawShowsTheLabelledBoxAndIsLoggedOnce) {
    struct Case {
        const char* label;
        const char* json;
        bool logged;
    };
    const Case cases[] = {
        {"bones without slots", R"({"size": [20, 10], "bones": [{"name": "r"}]})", false},
        {"slots on no bone", R"({"size": [20, 10], "bones": [{"name": "r", "parent": "q"}], "slots": [{"name": "s", "bone": "r"}]})",
         true},
        {"timelines of nothing", R"({"size": [20, 10], "animations": [{"name": "idle", "bones": {"r": {"rotate": [[0, 1]]}}}]})",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The log is shared, so entries of earlier cases and tests must go before this one is
        // checked for its own.
        engine::EngineLog::instance().clear();
        engine::SkeletonNode* node = skeleton(c.json);
        node->setAnimation(0, "idle", true);
        // The list belongs to the renderer, so it is checked before the next case draws again.
        const std::vector<engine::DrawCommand>& drawn = drawFrame();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].kind, engine::DrawCommand::Kind::Placeholder);
        EXPECT_EQ(drawn[0].box(), engine::Size(20, 10));
        // Bones without slots are a valid description and log nothing. A bone on an unknown parent
        // and a timeline for an unknown bone are problems and do.
        EXPECT_EQ(engine::EngineLog::instance().contains("asset skeleton"), c.logged);
        // The file was found and read; having nothing to draw is not the same as having no
        // description.
        EXPECT_FALSE(node->isDescriptionMissing());
        node->removeFromParent();
    }
}

// Descriptions have always been read past what strict JSON allows and with lists where
// objects belong; each such entry is one noted problem.
TEST(SkeletonRigDataTest, LooseDescriptionsReadAsTheyAlwaysHave) {
    struct Case {
        const char* label;
        std::string json;
        const char* bones;
        size_t problems;
    };
    const Case cases[] = {
        {"a number beyond range is unusable, the bone stays",
         R"({"bones": [{"name": "r", "x": 1e999}, {"name": "a", "parent": "r"}]})", "r a<r", 0},
        {"text after the description", R"({"bones": [{"name": "r"}]} trailing)", "r", 0},
        {"a name cut at a zero character", R"({"bones": [{"name": "r\u0000x"}, {"name": "a", "parent": "r"}]})",
         "r a<r", 0},
        {"lists in place of an animation's bones and slots",
         R"({"bones": [{"name": "r"}], "animations": [{"name": "m", "bones": [1, 2], "slots": [{"s": 1}]}]})", "r", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SkeletonData data;
        ASSERT_TRUE(SkeletonData::parse(c.json, data));
        EXPECT_EQ(boneList(data), c.bones);
        // Compares the exact number, since one note for a whole list or a note for the trailing
        // text would also be a change in behavior.
        EXPECT_EQ(data.problems.size(), c.problems);
        if (!data.bones.empty()) {
            // The number that could not be used must leave the default 0 and not an infinity,
            // which would spread to every bone below.
            EXPECT_EQ(data.bones[0].x, 0.0f);
        }
    }
}

}  // namespace
