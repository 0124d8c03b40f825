#!/usr/bin/env python3
"""What the game's shared libraries cost in resident memory, loaded one after the other.

  bench/library_rss.py [LIBRARY ...]

Loads each library (with everything it needs that is not loaded yet) into this process and
prints how much the process's resident memory grew: the pages the dynamic loader and the
libraries' start-up code touch. The default list is the game's direct dependencies in the order
the loader meets them; a library loaded later is charged only for what the earlier ones did not
already bring in. The interpreter's own memory is not counted.
"""
import ctypes
import sys

DEFAULT = ["libstdc++.so.6", "libSDL2-2.0.so.0", "libSDL2_image-2.0.so.0", "libSDL2_ttf-2.0.so.0",
           "libSDL2_mixer-2.0.so.0", "libfontconfig.so.1", "libsqlite3.so.0", "libfmt.so.9", "libspdlog.so.1.10",
           "libcurl.so.4"]


def rss_kib():
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    names = sys.argv[1:] or DEFAULT
    start = rss_kib()
    for name in names:
        before = rss_kib()
        try:
            ctypes.CDLL(name, mode=ctypes.RTLD_GLOBAL)
        except OSError as e:
            print(f"{name:28} not loaded: {e}")
            continue
        print(f"{name:28} +{(rss_kib() - before) / 1024:5.1f} MiB")
    print(f"{'all':28} +{(rss_kib() - start) / 1024:5.1f} MiB")


if __name__ == "__main__":
    main()
