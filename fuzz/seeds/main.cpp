// Writes the seed corpora of every fuzz target below the folder given.
#include <cstdio>

#include "seed_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    SeedWriter w(argv[1]);
    struct Target {
        const char* name;
        void (*write)(SeedWriter&);
    };
    const Target targets[] = {
        {"frame_next", frame_next_seeds},
        {"text_messages", text_messages_seeds},
        {"listing_stream", listing_stream_seeds},
        {"media_player", media_player_seeds},
        {"sync_frames", sync_frames_seeds},
        {"scene_transfer", scene_transfer_seeds},
        {"scene_file", scene_file_seeds},
        {"fat_read", fat_read_seeds},
        {"show_file", show_file_seeds},
    };
    // start() has to come before the target's function, because add() writes into the folder and
    // continues the numbering that start() set.
    for (const Target& t : targets) {
        w.start(t.name);
        t.write(w);
    }
    // One failed write turns the exit code to 1 without stopping later targets; a target that adds
    // no seeds does not.
    return w.ok() ? 0 : 1;
}
