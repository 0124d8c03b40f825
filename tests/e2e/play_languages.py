#!/usr/bin/env python3
"""Plays pack 0 level 0 to the end in each of the eight languages, by typing.

  play_languages.py LANTROVE LANTROVE_CONTENT

For every language: a fresh data folder, that language chosen in the first-start dialog, Play;
the dial must show the level's letters; every target word is typed in lower case (the game
matches letters case-insensitively, "ß" included) and submitted with Enter; the records then
count the level completed, and the run's log holds no error line.
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_level import Game, check_completed, check_log, fail, tiles, type_words  # noqa: E402

LANGUAGES = ["en", "ru", "fr", "it", "es", "pt", "pl", "de"]


def level_of(content, lang):
    out = subprocess.run([content, "level", lang, "pack", "0", "0"], check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def main():
    binary, content = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        for lang in LANGUAGES:
            level = level_of(content, lang)
            words = [w.upper() for w in level["words"]]
            log = os.path.join(work, f"{lang}.log")
            game = Game(binary, os.path.join(work, lang), log)
            game.frames(240)
            game.send(f"click Canvas/Dialogs/Language/Container/{lang}/Image")
            game.frames(5)
            game.send("click Canvas/Dialogs/Language/Container/Close/Image")
            game.frames(40)
            if game.send("prefs lang").get("value") != lang:
                fail(f"{lang}: the language dialog did not store the language")
            game.send("click Canvas/Screens/SelectLevel/Play/Image")
            game.frames(60)
            shown = sorted("".join(letter * len(c) for letter, c in tiles(game).items()))
            if shown != sorted(level["letters"].upper()):
                fail(f"{lang}: the dial shows {shown}, the level has {level['letters']}")
            type_words(game, words)
            check_completed(game, words)
            game.quit()
            check_log(log)
            print(f"{lang}: {' '.join(words)} ok")
    print("play languages ok")


if __name__ == "__main__":
    main()
