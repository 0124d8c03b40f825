#!/usr/bin/env python3
"""What the game's shared libraries cost in resident memory, loaded one after the other.

  bench/library_rss.py [--curl-init] [LIBRARY ...]

Loads each library (with everything it needs that is not loaded yet) into this process and
prints how much the process's resident memory grew: the pages the dynamic loader and the
libraries' start-up code touch. The default list is the game's direct dependencies in the order
the loader meets them; a library loaded later is charged only for what the earlier ones did not
already bring in. The interpreter's own memory is not counted. --curl-init then also runs
libcurl's global set-up (curl_global_init, which initialises its TLS library) and prints what
that adds.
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
    args = sys.argv[1:]
    curl_init = "--curl-init" in args
    names = [a for a in args if a != "--curl-init"] or DEFAULT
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
    if curl_init:
        before = rss_kib()
        curl = ctypes.CDLL("libcurl.so.4")
        curl.curl_global_init.argtypes = [ctypes.c_long]
        code = curl.curl_global_init(3)  # CURL_GLOBAL_DEFAULT, as the game's web client
        print(f"{'curl_global_init':28} +{(rss_kib() - before) / 1024:5.1f} MiB (result {code})")


if __name__ == "__main__":
    main()
