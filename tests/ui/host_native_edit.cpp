// The native text field: the 31-character limit, Enter and Escape, placement
// and the UTF-8 text handed back.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "ui/platform/linux/native_edit.h"

namespace {

class NativeEditTest : public testing::Test {
protected:
    // The window is the field's parent and deletes it, so the fixture does not. This also needs
    // window_ to be declared before edit_, since members are built in that order.
    NativeEditTest() : edit_(new NativeEdit(&window_)) { window_.resize(1280, 800); }

    // sendEvent() calls the handler directly and returns when it is done, so a test can check the
    // result on the next line without an event loop.
    void press(int key, const QString& text = {}) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(edit_, &down);
    }
    void type(const QString& text) {
        // Qt's codes for letter keys equal the upper-case character, so 'x' is sent as Qt::Key_X
        // while the event's text stays "x", which is what gets inserted.
        for (QChar c : text) press(c.toUpper().unicode(), QString(c));
    }

    QWidget window_;
    NativeEdit* edit_;
};

TEST_F(NativeEditTest, StartsHiddenAndShowsTheTextSelectedWhereAsked) {
    EXPECT_TRUE(edit_->isHidden());
    EXPECT_EQ(edit_->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(edit_->font().pixelSize(), 24);

    edit_->show_at(100, 200, 300, 4, "Scène 1");
    // isHidden() and not isVisible(): the parent window is not shown here, so the field would
    // count as invisible even after show_at().
    EXPECT_FALSE(edit_->isHidden());
    EXPECT_EQ(edit_->geometry().topLeft(), QPoint(100, 200));
    EXPECT_EQ(edit_->width(), 300);
    EXPECT_GT(edit_->height(), 24);  // raised to what the font needs
    EXPECT_EQ(edit_->text(), QString::fromUtf8("Scène 1"));
    EXPECT_EQ(edit_->selectedText(), edit_->text());

    edit_->show_at(10, 10, 300, 120, "");
    EXPECT_EQ(edit_->height(), 120);
}

TEST_F(NativeEditTest, TypingStopsAt31Characters) {
    edit_->show_at(0, 0, 300, 40, "");
    type(QString(30, 'x'));
    // With 30 characters in place, "y" becomes the 31st and "z" is refused.
    type("yz");
    EXPECT_EQ(edit_->text(), QString(30, 'x') + "y");

    // With the whole text selected a key replaces it, even at the limit.
    edit_->selectAll();
    type("a");
    EXPECT_EQ(edit_->text(), "a");

    // A paste fills up to the limit and no further.
    edit_->setText(QString(28, 'x'));
    // Puts the cursor at the end with nothing selected, so the paste appends: 28 characters leave
    // room for three of the six.
    edit_->end(false);
    QApplication::clipboard()->setText("123456");
    edit_->paste();
    EXPECT_EQ(edit_->text(), QString(28, 'x') + "123");
}

TEST_F(NativeEditTest, EnterCommitsAndEscapeCancelsWithoutChangingTheText) {
    int committed = 0;
    int cancelled = 0;
    QObject::connect(edit_, &NativeEdit::committed, [&] { ++committed; });
    QObject::connect(edit_, &NativeEdit::cancelled, [&] { ++cancelled; });
    edit_->show_at(0, 0, 300, 40, "Mix");
    edit_->end(false);

    // Return is the main key and Enter the one on the keypad; both commit. The events carry their
    // control character as text, so the unchanged "Mix" shows that it is not inserted.
    press(Qt::Key_Return, "\r");
    press(Qt::Key_Enter, "\r");
    EXPECT_EQ(committed, 2);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(edit_->text(), "Mix");

    press(Qt::Key_Escape, "\x1b");
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(committed, 2);
    EXPECT_EQ(edit_->text(), "Mix");
}

TEST_F(NativeEditTest, GetTextCutsToTheBufferWithoutSplittingACharacter) {
    struct Case {
        const char* text;
        size_t size;
        const char* expected;
    };
    // The size includes the terminating zero. "ab中" in 4 bytes leaves 3 for text: "ab" takes two,
    // and the 3-byte character does not fit in the one left.
    const Case cases[] = {
        {"Hello World!", 8, "Hello W"},  // size − 1 bytes
        {"Hello World!", 64, "Hello World!"},
        {"Hello", 1, ""},
        {"中文名", 8, "中文"},  // 3 bytes each: 7 would split the third
        {"中文名", 10, "中文名"},
        {"ab中", 4, "ab"},
    };
    for (const Case& c : cases) {
        edit_->setText(QString::fromUtf8(c.text));
        char buffer[64];
        // With no zero bytes left in the buffer, a missing terminator makes the comparison fail
        // instead of passing by luck.
        std::fill(std::begin(buffer), std::end(buffer), '#');
        edit_->get_text(buffer, c.size);
        EXPECT_STREQ(buffer, c.expected) << c.text << " in " << c.size;
    }
}

}  // namespace
