// The shared text entry: request flags, the result and its limits, the overlay's clicks.
#include <QApplication>
#include <QKeyEvent>
#include <cstring>
#include <string>
#include <vector>

#include "tests/ui/save_picture.h"
#include "tests/ui/scr_fixture.h"
#include "ui/platform/linux/native_edit.h"
#include "ui/screens/scr_text_entry.h"

namespace {

// Plays the native edit control. The hooks record here what the entry asked for, a test writes
// text to imitate typing, and a commit reads that text back through native_edit_text.
struct Field {
    bool shown = false;
    QRect rect;
    std::string text;
};
// The hook lambdas capture nothing, so the state they share with the tests sits at namespace scope
// and SetUp resets it for each test.
Field field;

struct Result {
    KObject* target;
    int slot;
    int index;
    void* user;
    std::string text;
};
std::vector<Result> results;

void done(KObject* target, int slot, uint8_t index, void* user, const char* text) {
    results.push_back({target, slot, index, user, text});
}

void press(QWidget* w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class TextEntry : public ScrScreen {
protected:
    void SetUp() override {
        ScrScreen::SetUp();
        field = {};
        results.clear();
        scr_hooks.native_edit_show = [](int x, int y, int w, int h, const char* text) {
            field = {true, QRect(x, y, w, h), text};
        };
        scr_hooks.native_edit_hide = [] { field.shown = false; };
        // strncpy adds no terminator when the text fills the space, so the last byte is set by
        // hand. The size must be at least 1, or size - 1 would wrap.
        scr_hooks.native_edit_text = [](char* buffer, size_t size) {
            std::strncpy(buffer, field.text.c_str(), size - 1);
            buffer[size - 1] = '\0';
        };
        target = new KObject(root);
        target->set_size(200, 40);
        target->set_pos(100, 60);
        target->set_ignore_layout(true);
        target->show();
        kobject_update_layout(&display);
    }
    void TearDown() override {
        // Some tests leave a request open, and it holds a pointer to the target, so it ends before
        // the base class tears the screen down.
        scr_text_entry_cancel();
        ScrScreen::TearDown();
    }
    void open(uint16_t flags, const char* text = "CH 1") {
        scr_text_entry_open(&done, nullptr, target, -1, flags, &user, text);
    }
    // Finds the overlay as the visible sibling of the screen root under their common parent, or
    // gives null when there is none.
    static KObject* overlay() {
        for (KObject* o : scr_root()->parentWidget()->findChildren<KObject*>(QString(), Qt::FindDirectChildrenOnly))
            if (o != scr_root() && o->isVisible()) return o;
        return nullptr;
    }

    KObject* target = nullptr;
    int user = 0;
};

TEST_F(TextEntry, OpensOverTargetAndDeliversTheText) {
    // The low part of the flags is an index handed back with the result: 7 goes in here and comes
    // out as index 7.
    open(SCR_ENTRY_RENAME | 7);
    ASSERT_TRUE(scr_text_entry_is_open());
    EXPECT_TRUE(field.shown);
    const QPoint origin = target->mapTo(target->window(), QPoint(0, 0));
    EXPECT_EQ(field.rect, QRect(origin, QSize(200, 40)));
    EXPECT_EQ(field.text, "CH 1");
    field.text = "Kick";
    scr_text_entry_commit();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].target, target);
    EXPECT_EQ(results[0].slot, -1);
    EXPECT_EQ(results[0].index, 7);
    EXPECT_EQ(results[0].user, &user);
    EXPECT_EQ(results[0].text, "Kick");
    EXPECT_FALSE(scr_text_entry_is_open());
    EXPECT_FALSE(field.shown);
    scr_text_entry_commit();  // no request any more: only closes
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(TextEntry, ExplicitAreaIsInclusive) {
    // Both corners belong to the area: 10 to 109 is 100 wide and 20 to 49 is 30 high.
    const ScrTextArea area{10, 20, 109, 49};
    scr_text_entry_open(&done, &area, target, 5, 0, nullptr, "x");
    EXPECT_EQ(field.rect, QRect(10, 20, 100, 30));
}

TEST_F(TextEntry, EmptyTextOnlyWithTheFlag) {
    open(SCR_ENTRY_RENAME);
    field.text = "";
    scr_text_entry_commit();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].text, "");  // the caller restores the default name

    // Without the flag that delivers empty text, the commit closes the entry and drops the
    // request, so the count stays at 1.
    open(SCR_ENTRY_CLICK_COMMITS);
    field.text = "";
    scr_text_entry_commit();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(scr_text_entry_is_open());
}

TEST_F(TextEntry, ResultIsCutAndLosesCarriageReturns) {
    // The limit is 31 bytes, applied before carriage returns are removed. The third case has 32
    // bytes: the cut drops d, then both returns go and 29 bytes are left.
    struct Case {
        std::string typed, delivered;
    } cases[] = {
        {"line one\r\nline two", "line one\nline two"},
        {std::string(40, 'a'), std::string(31, 'a')},
        {std::string(28, 'b') + "\r\rcd", std::string(28, 'b') + "c"},  // cut first, then the CRs go
        {"\r", ""},
    };
    for (const Case& c : cases) {
        results.clear();
        open(SCR_ENTRY_RENAME);
        field.text = c.typed;
        scr_text_entry_commit();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].text, c.delivered) << c.typed;
        EXPECT_LE(results[0].text.size(), size_t(SCR_ENTRY_MAX_BYTES));
    }
}

TEST_F(TextEntry, ClickOutsideCommitsOrCancels) {
    open(SCR_ENTRY_RENAME);
    ASSERT_NE(overlay(), nullptr);
    field.text = "Snare";
    tap(overlay());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].text, "Snare");
    EXPECT_FALSE(scr_text_entry_is_open());

    // This flag alone does not make an outside click commit, so Tom is dropped and the count stays
    // at 1.
    open(SCR_ENTRY_EMPTY_DELIVERED);
    field.text = "Tom";
    tap(overlay());
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(scr_text_entry_is_open());
    EXPECT_FALSE(field.shown);
}

TEST_F(TextEntry, ReopeningReplacesTheRequest) {
    int other = 0;
    open(SCR_ENTRY_RENAME | 1);
    // Opened over a request still pending: the first one ends without a report, and the commit
    // delivers only the second one's slot, index and user.
    scr_text_entry_open(&done, nullptr, target, 42, SCR_ENTRY_RENAME | 2, &other, "second");
    EXPECT_EQ(field.text, "second");
    scr_text_entry_commit();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].slot, 42);
    EXPECT_EQ(results[0].index, 2);
    EXPECT_EQ(results[0].user, &other);
}

TEST_F(TextEntry, CancelAndCloseNeverCallBack) {
    open(SCR_ENTRY_RENAME);
    scr_text_entry_cancel();
    EXPECT_FALSE(scr_text_entry_is_open());
    EXPECT_FALSE(field.shown);
    open(SCR_ENTRY_RENAME);
    scr_text_entry_cancel();
    scr_text_entry_close();
    scr_text_entry_commit();
    EXPECT_TRUE(results.empty());
}

// With the desktop field wired as the host does: Enter commits, Escape cancels;
// the picture is saved for a look.
TEST_F(TextEntry, NativeFieldKeys) {
    static NativeEdit* edit = nullptr;
    // Assigned apart from the static's declaration, so a repeated run in one process gets a new
    // widget and not the deleted one.
    edit = new NativeEdit(display.window());
    QObject::connect(edit, &NativeEdit::committed, edit, &scr_text_entry_commit);
    QObject::connect(edit, &NativeEdit::cancelled, edit, &scr_text_entry_cancel);
    scr_hooks.native_edit_show = [](int x, int y, int w, int h, const char* text) { edit->show_at(x, y, w, h, text); };
    scr_hooks.native_edit_hide = [] { edit->hide(); };
    scr_hooks.native_edit_text = [](char* buffer, size_t size) { edit->get_text(buffer, size); };

    open(SCR_ENTRY_RENAME, "Vocal");
    ASSERT_TRUE(edit->isVisible());
    // The insert replaces Vocal, as the expected result shows; the new text takes 14 bytes in
    // UTF-8, within the limit.
    edit->insert(QString::fromUtf8("调音台 Lead"));
    EXPECT_TRUE(save_picture(&display, "scr_render", "text_entry"));
    press(edit, Qt::Key_Return);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].text, "调音台 Lead");
    EXPECT_FALSE(edit->isVisible());

    open(SCR_ENTRY_RENAME, "Vocal");
    press(edit, Qt::Key_Escape);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(scr_text_entry_is_open());
    // The hooks use edit, so they are cleared before it is deleted; TearDown still cancels
    // afterwards and must not reach a dead widget.
    scr_hooks = {};
    delete edit;
}

}  // namespace

TEST_F(TextEntry, APageSwitchClosesItWithoutCallingBack) {
    open(SCR_ENTRY_RENAME | 3);
    ASSERT_TRUE(scr_text_entry_is_open());
    field.text = "Typed";
    scr_open_settings();
    EXPECT_FALSE(scr_text_entry_is_open());
    EXPECT_FALSE(field.shown);
    EXPECT_TRUE(results.empty());
}
