#pragma once
#include <functional>
#include <string>
#include <vector>

class KObject;

// The boxes of show files and mix sends over the whole screen: a message with
// answer buttons (the question on connecting, a result), and a progress box
// with a text and a bar. Built on first use on the top layer. UI thread only.

struct ScrAnswer {
    const char* key;  // English text, translated
    std::function<void()> chosen;
};

// Shows the message (already translated) with the answers left to right; the
// first answer is the default and is lit. A click closes the box, then runs its answer.
void scr_show_dialog_open(const std::string& text, std::vector<ScrAnswer> answers);
void scr_show_dialog_close();
KObject* scr_show_dialog();  // null unless shown
// Runs answer i as if clicked; false when the box is not shown or i is out of range.
bool scr_show_dialog_choose(int i);

// Follows a running job every 50 ms: poll fills the text and done of total and
// returns false once the job is over, which hides the box. A new follow
// replaces the previous one.
using ScrProgressPoll = std::function<bool(std::string& text, int& done, int& total)>;
void scr_show_progress_follow(ScrProgressPoll poll);

// The progress box: text and done of total (total 0: no bar).
void scr_show_progress(const std::string& text, int done, int total);
void scr_show_progress_hide();
KObject* scr_show_progress_box();  // null unless shown
