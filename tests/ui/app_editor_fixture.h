#pragma once
// The program against a simulator with an editor open: opening it, and the
// waits that a gesture's value needs in the program's store and on the device.
#include <string>

#include "app_fixture.h"
#include "core/dc_store.h"
#include "ui/screens/scr_edit_input_state.h"
#include "ui/screens/scr_nav.h"
#include "ui/screens/scr_param_frame.h"

inline std::string set_command(uint16_t slot, unsigned value) {
    return "set " + std::to_string(slot) + " " + std::to_string(value);
}

class AppEditorFixture : public AppFixture {
protected:
    static constexpr int DEVICE_MS = 3000;

    // The editor of channel c of the kind, opened as the program opens it.
    ScrEditInputState* open_editor(int kind, int c) {
        KObject* page = scr_open_editor(kind, c);
        layout();
        return scr_page_state<ScrEditInputState>(page);
    }
    void start_connected(const char* lang = "en") {
        ASSERT_NO_FATAL_FAILURE(start({{}}, lang));
        ASSERT_NO_FATAL_FAILURE(connect_to(0));
    }
    // The program's store holds the value and the display's frame has shown it.
    bool program_has(uint16_t slot, unsigned value) {
        const bool held = run_until([&] { return dc_get(slot) == value; }, DEVICE_MS);
        scr_param_frame_flush();
        return held;
    }
    // The device holds the value and has confirmed it to the program: a change
    // made elsewhere after this no longer meets a pending write of the slot.
    // The display's frame has shown the program's values by then.
    bool device_has(uint16_t slot, unsigned value) {
        const bool held = run_until(
            [&] { return sim().value(slot) == value && !dc_pending_writes().pending(slot); }, DEVICE_MS);
        scr_param_frame_flush();
        return held;
    }
};
