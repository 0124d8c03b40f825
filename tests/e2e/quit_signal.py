#!/usr/bin/env python3
"""SIGTERM and SIGINT during play end the game cleanly, with nothing lost.

  quit_signal.py LANTROVE LANTROVE_CONTENT

For each signal, from a fresh data folder: choose English, Play, type the first word of pack 0
level 0, send the signal while the game waits for its next command; the game must exit by
itself within a few seconds with status 0 and say in its log that it quit on the signal. Start
it again: the word is still found. Every run's log must hold no error line.
"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_level  # noqa: E402
from play_level import check_log, fail, open_first_level, shown_letters  # noqa: E402


class Game(play_level.Game):
    def stop_by(self, signum):
        """Sends the signal with standard input still open; answers the exit status."""
        self.proc.send_signal(signum)
        try:
            rc = self.proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            fail(f"the game did not quit within 20 s of signal {signum}")
        self._log.close()
        return rc


def main():
    binary, content = sys.argv[1], sys.argv[2]
    level = json.loads(subprocess.run([content, "level", "en", "pack", "0", "0"], check=True,
                                      capture_output=True, text=True).stdout)
    word = level["words"][0].upper()
    with tempfile.TemporaryDirectory() as work:
        for signum in (signal.SIGTERM, signal.SIGINT):
            data = os.path.join(work, f"data{int(signum)}")
            log = os.path.join(work, f"run{int(signum)}.log")
            game = open_first_level(Game(binary, data, log))
            game.send(f"text {word.lower()}")
            game.send("key return")
            game.frames(90)
            if shown_letters(game) != len(word):
                fail(f"{word} is not shown as found before signal {int(signum)}")
            started = time.monotonic()
            rc = game.stop_by(signum)
            if rc != 0:
                fail(f"signal {int(signum)}: the game exited with status {rc}, not 0")
            with open(log, errors="replace") as f:
                if f"quitting on signal {int(signum)}" not in f.read():
                    fail(f"signal {int(signum)}: the log does not say the game quit on it")
            print(f"signal {int(signum)}: quit in {time.monotonic() - started:.1f} s")
            check_log(log)

            game = Game(binary, data, log)
            game.frames(240)
            game.send("click Canvas/Screens/SelectLevel/Play/Image")
            game.frames(60)
            if shown_letters(game) != len(word):
                fail(f"after signal {int(signum)} and a restart {word} is not shown as found")
            game.quit()
            check_log(log)
    print("quit signal ok")


if __name__ == "__main__":
    main()
