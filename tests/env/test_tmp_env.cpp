// Linked into every test program: whatever a test writes through $TMPDIR (our
// code, Qt) or GoogleTest's TempDir() lands below the build folder.
#include <cstdlib>

namespace {

const bool tmp_set = [] {
    setenv("TMPDIR", KELVORA_TEST_TMP, 1);
    setenv("TEST_TMPDIR", KELVORA_TEST_TMP, 1);
    return true;
}();

}  // namespace
