"""The scripted play session that bench/play_session.py times and bench/frame_instructions.py counts.

From a first start: the language dialog over the level list, choosing a language and OK, Play,
typing every word of pack 0 level 0, the completion dialog and Home, then Play and back three
times. Each phase is a list of automation commands; frames_of tells how many frames a command runs,
so a run under callgrind (one dump per frame) can tell which phase each frame belongs to.
"""
import json
import subprocess

LANGS = ["en", "de", "fr", "it", "es", "pt", "ru", "pl"]


def level_words(content, lang, n=0):
    """The words of pack 0 level n in that language, from the content tool."""
    level = json.loads(subprocess.run([content, "level", lang, "pack", "0", str(n)], check=True,
                                      capture_output=True, text=True).stdout)
    return level["words"]


def phases(content, lang):
    """The session as [(phase name, [automation commands])]."""
    play = []
    for word in level_words(content, lang):
        play += [f"text {word.lower()}", "frames 2", "key return", "frames 60"]
    play += ["frames 180",  # the completion dialog
             "click Canvas/Dialogs/SimpleCompleteLevel/Content/Buttons/Home/Image",
             "frames 60"]  # back to the level list
    switches = []
    for _ in range(3):
        switches += ["click Canvas/Screens/SelectLevel/Play/Image", "frames 60", "key escape", "frames 60"]
    return [
        ("start", ["frames 240"]),
        ("language", [f"click Canvas/Dialogs/Language/Container/{lang}/Image", "frames 5",
                      "click Canvas/Dialogs/Language/Container/Close/Image", "frames 40"]),
        ("open level", ["click Canvas/Screens/SelectLevel/Play/Image", "frames 60"]),
        ("play and finish", play),
        ("switches", switches),
    ]


def frames_of(command):
    """How many frames the automation driver runs for a command (press, move, release, key and
    text run one, click two: press and release)."""
    name, _, rest = command.partition(" ")
    if name == "frames":
        return int(float(rest))
    if name == "click":
        return 2
    if name in ("press", "move", "release", "key", "text"):
        return 1
    return 0
