/*
 * Lets the user rename a channel by a long press on its name. The press opens the text entry with
 * the current name, and the entry's callback stores the new text and shows it on the strip.
 * Position and strip index are fixed when the entry opens and come back with the text.
 */
#include <string>

#include "core/channel_names.h"
#include "core/dc_store.h"
#include "core/slots.h"
#include "scr_brief_channel_state.h"
#include "scr_text_entry.h"
#include "ui/widgets/wdg_button.h"
#include "ui/widgets/wdg_input_strip.h"
#include "ui/widgets/wdg_strip.h"

namespace {

// Names the channel at position; an empty text takes its default name.
// Returns the name shown.
std::string rename(int position, const char* text) {
    int kind = 0, channel = 0;
    position_channel(position, &kind, &channel);
    // text must not be null. A default name is stored just like a typed one.
    const std::string name = *text ? text : channel_default_name(kind, channel);
    dc_set_channel_name(position, name.c_str());
    return name;
}

// The entry opens over the name; the strip comes back as the request's index.
void strip_renamed(KObject*, int position, uint8_t s, void* user, const char* text) {
    auto* st = static_cast<ScrBriefChannelState*>(user);
    wdg_input_strip_set_name(st->strips[s], rename(position, text).c_str());
}

void dca_renamed(KObject*, int position, uint8_t i, void* user, const char* text) {
    auto* st = static_cast<ScrBriefChannelState*>(user);
    wdg_strip_set_name(st->dcas[i], rename(position, text).c_str());
}

void start_strip_rename(ScrBriefChannelState* st, int s) {
    const BcAssign& a = st->assign[s];
    // A strip without a channel has no position to name.
    if (!a.assigned) return;
    const std::string text = wdg_button_get_text(st->strips[s]->name()).toStdString();
    scr_text_entry_open(&strip_renamed, nullptr, st->strips[s]->name(), position_of(a.kind, a.channel),
                        uint16_t(SCR_ENTRY_RENAME | s), st, text.c_str());
}

void start_dca_rename(ScrBriefChannelState* st, int i) {
    const std::string text = st->dcas[i]->name()->text().toStdString();
    scr_text_entry_open(&dca_renamed, nullptr, st->dcas[i]->name(), position_of(KIND_DCA, i),
                        uint16_t(SCR_ENTRY_RENAME | i), st, text.c_str());
}

}  // namespace

// Call it after the strips and DCA strips are built. The name widget is the context of its
// connection, which ends with it; st must live as long.
void bc_connect_renames(ScrBriefChannelState* st) {
    for (int s = 0; s < BC_STRIPS; ++s) {
        KObject* name = st->strips[s]->name();
        QObject::connect(name, &KObject::longPressed, name, [st, s] { start_strip_rename(st, s); });
    }
    for (int i = 0; i < 4; ++i) {
        KObject* name = st->dcas[i]->name();
        QObject::connect(name, &KObject::longPressed, name, [st, i] { start_dca_rename(st, i); });
    }
}
