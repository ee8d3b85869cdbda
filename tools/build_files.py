"""What the build scripts share: writing outputs only when they change."""

import os


def write_if_changed(path, data):
    """Writes data to path unless the file already holds it, so builds stay incremental."""
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
