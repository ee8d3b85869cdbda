// Selection group: taps, programmatic selection and membership.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/ui/util_pointer.h"
#include "ui/widgets/wdg_select_group.h"

namespace {

struct Calls {
    std::vector<KObject*> members;
};

// The group is the callback's only link to the test, so the record is reached through its user
// data.
void record_call(wdg_select_group* group, KObject* member) {
    static_cast<Calls*>(wdg_select_group_get_user_data(group))->members.push_back(member);
}

class SelectGroup : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            objs[i] = new KObject(&root);
            objs[i]->resize(40, 40);
            // The index is captured by value, because the loop variable is gone by the time a
            // signal fires.
            QObject::connect(objs[i], &KObject::valueChanged, [this, i] { ++changes[i]; });
        }
        // The null leaves slot 1 free, so objs[1] sits in slot 2 and objs[2] in slot 3.
        KObject* initial[4] = {objs[0], nullptr, objs[1], objs[2]};
        group = wdg_select_group_create(initial, 4);
        wdg_select_group_set_user_data(group, &calls);
        wdg_select_group_set_callback(group, &record_call);
    }
    // Runs before the fixture's members are destroyed, so the group goes while root and its
    // children still exist.
    void TearDown() override { wdg_select_group_destroy(group); }

    void tap(int i) { pointer_tap(objs[i], {5, 5}); }

    KObject root;
    KObject* objs[3] = {};
    int changes[3] = {};
    wdg_select_group* group = nullptr;
    Calls calls;
};

TEST_F(SelectGroup, CreateRegistersNonNullSlotsAndSelectsNothing) {
    // The vector counts slots, free ones included, while member_count counts objects: 4 against 3.
    EXPECT_EQ(group->members.size(), 4u);
    EXPECT_EQ(group->member_count, 3);
    EXPECT_EQ(group->selected, nullptr);
    for (KObject* o : objs) EXPECT_FALSE(o->is_checked());
}

TEST_F(SelectGroup, TapMovesTheCheckAndCallsTheGroupFunction) {
    tap(0);
    tap(2);
    EXPECT_FALSE(objs[0]->is_checked());
    EXPECT_TRUE(objs[2]->is_checked());
    EXPECT_EQ(group->selected, objs[2]);
    EXPECT_EQ(changes[0], 2);  // checked, then unchecked
    EXPECT_EQ(changes[2], 1);
    EXPECT_EQ(calls.members, (std::vector<KObject*>{objs[0], objs[2]}));
}

TEST_F(SelectGroup, TappingTheSelectedMemberAgainKeepsItChecked) {
    tap(1);
    changes[1] = 0;
    tap(1);
    EXPECT_TRUE(objs[1]->is_checked());
    // The tap turns the check off and the group turns it back on, which makes two value changes.
    // The group function is called again as well.
    EXPECT_EQ(changes[1], 2);
    EXPECT_EQ(calls.members.size(), 2u);
}

TEST_F(SelectGroup, SelectDoesNotCallTheGroupFunction) {
    wdg_select_group_select(group, objs[1]);
    EXPECT_TRUE(objs[1]->is_checked());
    // Selecting in code still emits the member's valueChanged; just the group function is left
    // out.
    EXPECT_EQ(changes[1], 1);
    wdg_select_group_select(group, objs[1]);  // already selected: nothing
    EXPECT_EQ(changes[1], 1);
    wdg_select_group_select(group, nullptr);
    EXPECT_FALSE(objs[1]->is_checked());
    EXPECT_EQ(changes[1], 2);
    EXPECT_EQ(group->selected, nullptr);
    EXPECT_TRUE(calls.members.empty());
}

TEST_F(SelectGroup, SetMembersFillsFreeSlotsThenGrowsKeepingIndices) {
    // These objects die at the end of the test body, before TearDown destroys the group, so the
    // group must forget deleted members.
    KObject extra[3];
    KObject* one[] = {&extra[0]};
    wdg_select_group_set_members(group, one, 1);
    EXPECT_EQ(group->members[1], &extra[0]);  // the free slot
    EXPECT_EQ(group->members.size(), 4u);

    KObject* two[] = {&extra[1], nullptr, &extra[2]};
    wdg_select_group_set_members(group, two, 3);
    // No slot is free now, so the vector grows by the full list length of 3, null included. The
    // two objects are packed into slots 4 and 5, which leaves slot 6 free.
    EXPECT_EQ(group->members.size(), 3u + 4u);
    EXPECT_EQ(group->members[0], objs[0]);
    EXPECT_EQ(group->members[3], objs[2]);
    EXPECT_EQ(group->members[4], &extra[1]);
    EXPECT_EQ(group->members[5], &extra[2]);
    EXPECT_EQ(group->member_count, 6);

    pointer_tap(&extra[2], {1, 1});
    EXPECT_TRUE(extra[2].is_checked());
    EXPECT_EQ(calls.members.back(), &extra[2]);
}

TEST_F(SelectGroup, EmptyingRemovesTheTapHandlersButKeepsTheSelection) {
    tap(0);
    wdg_select_group_set_members(group, nullptr, 0);
    EXPECT_EQ(group->member_count, 0);
    // Removing the members does not touch the selection, so selected can point to an object that
    // is no longer a member.
    EXPECT_EQ(group->selected, objs[0]);
    tap(2);
    EXPECT_FALSE(objs[2]->is_checked());
    EXPECT_EQ(calls.members.size(), 1u);
}

TEST_F(SelectGroup, DestroyedGroupNoLongerHearsTaps) {
    wdg_select_group_destroy(group);
    // TearDown destroys whatever group holds, so a fresh empty one takes the place of the freed
    // pointer.
    group = wdg_select_group_create(nullptr, 0);
    tap(0);
    EXPECT_FALSE(objs[0]->is_checked());
    EXPECT_TRUE(calls.members.empty());
}

TEST_F(SelectGroup, DeletedMemberIsForgotten) {
    tap(1);
    delete objs[1];
    objs[1] = nullptr;
    // The deleted member was the selected one; a pointer left here would be used by the next
    // selection, which has to uncheck it.
    EXPECT_EQ(group->selected, nullptr);
    wdg_select_group_select(group, objs[0]);
    EXPECT_TRUE(objs[0]->is_checked());
}

}  // namespace
