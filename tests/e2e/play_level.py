#!/usr/bin/env python3
"""Plays the first level through the automation driver as a person would.

  play_level.py LANTROVE LANTROVE_CONTENT

1. A fresh data folder: choose English, Play, then spell every word of pack 0 level 0 by
   pointer drags through the centres of the tiles the `tree` answer reports; the level completes,
   the records count it, its saved progress is gone, and the completion dialog's home button
   leads back to the level list.
2. Again from a fresh folder, by typing the words (`text`, `key return`).
3. Spell one word, kill the game with SIGKILL, start it again: the word is still found.
Every run's log must hold no error line. Exit status 0 when all holds.
"""
import json
import os
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TILE = "/DialPanel/WordDialPanel/Letters/Letter/Text"
FIELD_LETTER = "/Regions/Field/WordsList/Word/Letter/Text"


def fail(message):
    print(message)
    sys.exit(1)


class Game:
    def __init__(self, binary, data, log, args=(), env=None, headless=True):
        """`args` are more command-line options; `env` the environment (None: this one);
        `headless` False opens a window of the size the game chooses instead of a 540x960 frame."""
        self._log = open(log, "ab")
        frame = ["--headless", "--size", "540x960"] if headless else []
        self.proc = subprocess.Popen([binary, *frame, "--automation", "--data-dir", data, *args],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log, text=True,
                                     env=env)

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            fail(f"the game ended while answering '{command}'")
        answer = json.loads(line)
        if not answer.get("ok"):
            fail(f"'{command}' failed: {line.strip()}")
        return answer

    def frames(self, n):
        self.send(f"frames {n}")

    def tree(self):
        return self.send("tree")

    def quit(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.flush()
        self.proc.wait(timeout=60)
        self._log.close()

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait(timeout=60)
        self._log.close()


def items(tree):
    for key in ("objects", "items", "tree"):
        if isinstance(tree.get(key), list):
            return tree[key]
    fail(f"unexpected tree answer: {str(tree)[:200]}")


def tiles(game):
    """Letter -> list of tile centres (x, y) in window pixels."""
    found = {}
    for item in items(game.tree()):
        if item.get("active") and item["path"].endswith(TILE) and item.get("text"):
            x, y, w, h = item["rect"]
            found.setdefault(item["text"].upper(), []).append((x + w / 2, y + h / 2))
    return found


def shown_letters(game):
    return sum(1 for item in items(game.tree())
               if item.get("active") and item["path"].endswith(FIELD_LETTER) and item.get("text"))


def drag(game, word, centres):
    used = []
    path = []
    for letter in word:
        choices = [c for c in centres.get(letter, []) if c not in used]
        if not choices:
            fail(f"no free tile for '{letter}' of {word}: {centres}")
        used.append(choices[0])
        path.append(choices[0])
    x, y = path[0]
    game.send(f"press {x:.0f} {y:.0f}")
    game.frames(2)
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        for step in (0.5, 1.0):  # through the gap between the tiles, then onto the next one
            game.send(f"move {ax + (bx - ax) * step:.0f} {ay + (by - ay) * step:.0f}")
            game.frames(2)
    x, y = path[-1]
    game.send(f"release {x:.0f} {y:.0f}")
    game.frames(60)


def type_words(game, words):
    """Types each word and sends it with Return, a frame between the two."""
    for word in words:
        game.send(f"text {word.lower()}")
        game.frames(2)
        game.send("key return")
        game.frames(60)


def choose_english(game):
    """A first start: English chosen in the language dialog, which then closes."""
    game.frames(240)
    game.send("click Canvas/Dialogs/Language/Container/en/Image")
    game.frames(5)
    game.send("click Canvas/Dialogs/Language/Container/Close/Image")
    game.frames(40)
    return game


def open_first_level(game):
    """A first start in English, then Play."""
    choose_english(game)
    game.send("click Canvas/Screens/SelectLevel/Play/Image")
    game.frames(60)
    return game


def start_fresh(binary, data, log, args=(), env=None):
    return open_first_level(Game(binary, data, log, args, env))


def check_completed(game, words):
    game.frames(120)
    packs = game.send("record packs_progress")["value"]
    if packs.get("0") != 1:
        fail(f"pack 0 does not count the level: {packs}")
    stat = game.send("record stat")["value"].get("packs_levels_stat", {})
    if stat.get("count_completed_levels") != 1 or stat.get("count_found_words") != len(words):
        fail(f"statistics do not count the level and its {len(words)} words: {stat}")
    if game.send("prefs level_progress_pack_f0_s0").get("exists"):
        fail("the finished level's saved progress is still there")
    game.frames(120)
    active = {item["path"] for item in items(game.tree()) if item.get("active")}
    if "Canvas/Dialogs/SimpleCompleteLevel" not in active:
        fail("the finished level did not open the completion dialog")
    game.send("click Canvas/Dialogs/SimpleCompleteLevel/Content/Buttons/Home/Image")
    game.frames(60)
    active = {item["path"] for item in items(game.tree()) if item.get("active")}
    if "Canvas/Screens/SelectLevel" not in active or "Canvas/Dialogs/SimpleCompleteLevel" in active:
        fail("the completion dialog's home button did not lead back to the level list")


def check_log(log):
    if subprocess.run([sys.executable, os.path.join(HERE, "e2echeck.py"), "log", log]).returncode != 0:
        with open(log, errors="replace") as f:
            print(f.read()[-3000:])
        fail("errors in the log")


def main():
    binary, content = sys.argv[1], sys.argv[2]
    level = json.loads(subprocess.run([content, "level", "en", "pack", "0", "0"], check=True,
                                      capture_output=True, text=True).stdout)
    words = [w.upper() for w in level["words"]]
    with tempfile.TemporaryDirectory() as work:
        # 1. Drags.
        log = os.path.join(work, "drag.log")
        game = start_fresh(binary, os.path.join(work, "drag"), log)
        centres = tiles(game)
        if sorted("".join(letter * len(c) for letter, c in centres.items())) != sorted(level["letters"].upper()):
            fail(f"the dial shows {centres}, the level has {level['letters']}")
        for word in words:
            drag(game, word, centres)
        check_completed(game, words)
        game.quit()
        check_log(log)

        # 2. Typing.
        log = os.path.join(work, "typing.log")
        game = start_fresh(binary, os.path.join(work, "typing"), log)
        type_words(game, words)
        check_completed(game, words)
        game.quit()
        check_log(log)

        # 3. Killed after one word: the word is still found after a restart.
        data = os.path.join(work, "kill")
        log = os.path.join(work, "kill.log")
        game = start_fresh(binary, data, log)
        game.send(f"text {words[0].lower()}")
        game.send("key return")
        game.frames(90)
        if shown_letters(game) != len(words[0]):
            fail(f"{words[0]} is not shown as found before the kill")
        game.kill()
        game = Game(binary, data, log)
        game.frames(240)
        game.send("click Canvas/Screens/SelectLevel/Play/Image")
        game.frames(60)
        if shown_letters(game) != len(words[0]):
            fail(f"after a kill and a restart {words[0]} is not shown as found")
        game.quit()
        check_log(log)
    print("play level ok")


if __name__ == "__main__":
    main()
