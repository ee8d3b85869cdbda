#pragma once

class KObject;
class QWidget;
class WdgFlatButton;

// The channel buttons of the copy and group pages: grey flat buttons that
// share their row's width (grow 1), checkable, their name wrapped over the
// whole width with tight lines.
WdgFlatButton* set_member_button(QWidget* parent, const char* text);
// Sets a member button's channel name.
void set_member_button_text(WdgFlatButton* button, const char* text);
// An empty place of a row that grows like a member button.
KObject* set_member_filler(QWidget* parent);
// A full-width transparent row of members, gap 4.
KObject* set_member_row(QWidget* parent);
