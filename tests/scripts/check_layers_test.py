#!/usr/bin/env python3
"""The layer check on small trees: a sound tree passes, and each kind of violation is caught."""
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import check_layers  # noqa: E402

CMAKE = textwrap.dedent(
    """\
    # a comment with lantrove_module(fake DIR game/nowhere) in it is ignored
    lantrove_module(m_content DIR game/content DEPS base)
    lantrove_module(m_palette DIR game/theme/palette DEPS base)
    lantrove_module(m_data    DIR game/data
                    DEPS m_content m_palette)
    lantrove_module(m_theme   DIR game/theme EXCLUDE palette DEPS m_data)
    lantrove_module(m_app     DIR game/app EXCLUDE main.cpp DEPS m_theme)
    """
)

SOUND = {
    "game/CMakeLists.txt": CMAKE,
    "game/content/Preset.hpp": '#include "platform/json/Json.hpp"\n::Platform::Json::Node n();\n',
    "game/theme/palette/Palette.hpp": "namespace Platform::Json {\nclass Node;\n}  // namespace Platform::Json\n",
    "game/data/Storage.hpp": '#include "game/content/Preset.hpp"\n#include "game/theme/palette/Palette.hpp"\n',
    "game/theme/Text.cpp": '#include "game/data/Storage.hpp"\n#include "game/theme/palette/Palette.hpp"\n',
    "game/app/Root.cpp": '#include "game/theme/Text.hpp"\n#include "game/content/Preset.hpp"\n',
    "game/app/main.cpp": '#include "game/app/Root.hpp"\n',
    "framework/a/A.hpp": '#include "platform/core/Log.hpp"\n',
    "platform/core/Log.hpp": "// nothing\n",
}


class CheckLayersTest(unittest.TestCase):
    def run_on(self, changes):
        files = dict(SOUND)
        files.update(changes)
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            return check_layers.check(root)

    def test_sound_tree_passes(self):
        self.assertEqual(self.run_on({}), [])

    def test_violations(self):
        cases = [
            # (what, changed files, a text the report must contain)
            ("upward include", {"game/data/Up.cpp": '#include "game/theme/Text.hpp"\n'},
             "m_data includes game/theme/Text.hpp (m_theme)"),
            ("sibling subfolder is another module",
             {"game/theme/palette/P.cpp": '#include "game/theme/Text.hpp"\n'}, "m_palette includes"),
            ("link cycle", {"game/CMakeLists.txt": CMAKE.replace("DEPS base)\n", "DEPS m_data)\n", 1)},
             "the modules link in a cycle: m_content -> m_data -> m_content"),
            ("file outside every module", {"game/stray/X.cpp": "\n"}, "game/stray/X.cpp: belongs to no module"),
            ("include of no module", {"game/app/Y.cpp": '#include "game/stray/X.hpp"\n'}, "which belongs to no module"),
            ("main file held to its folder", {"game/app/main.cpp": '#include "game/stray/X.hpp"\n'},
             "game/app/main.cpp:1"),
            ("framework includes game", {"framework/a/B.hpp": '#include "game/data/Storage.hpp"\n'},
             "the framework layer includes game/data/Storage.hpp"),
            ("platform includes framework", {"platform/core/C.hpp": '#include "framework/a/A.hpp"\n'},
             "the platform layer includes framework/a/A.hpp"),
            ("unqualified engine namespace", {"game/data/D.hpp": "void f(Platform::Core::IClock&);\n"},
             "game/data/D.hpp:1: write the engine's namespace as ::Platform::..."),
        ]
        for what, changes, expected in cases:
            with self.subTest(what):
                problems = self.run_on(changes)
                self.assertTrue(any(expected in p for p in problems), "%s: got %r" % (what, problems))

    def test_fix_namespace_qualifies_uses_and_leaves_declarations(self):
        with tempfile.TemporaryDirectory() as root:
            path = os.path.join(root, "game", "data", "F.hpp")
            os.makedirs(os.path.dirname(path))
            with open(path, "w", encoding="utf-8") as f:
                f.write("namespace Platform::Core {\nclass IClock;\n}  // namespace Platform::Core\n"
                        "void f(Platform::Core::IClock&, ::Platform::Json::Node, Network::Platform::BasePlatform&);\n")
            self.assertEqual(check_layers.fix_namespace(root), ["game/data/F.hpp"])
            with open(path, encoding="utf-8") as f:
                self.assertEqual(f.read(), "namespace Platform::Core {\nclass IClock;\n}  // namespace Platform::Core\n"
                                 "void f(::Platform::Core::IClock&, ::Platform::Json::Node, Network::Platform::BasePlatform&);\n")
            self.assertEqual(check_layers.fix_namespace(root), [])

    def test_game_namespace_of_the_same_name_is_not_flagged(self):
        problems = self.run_on({"game/data/E.hpp": "Network::Platform::BasePlatform* p; Platform::BasePlatform* q;\n"})
        self.assertEqual(problems, [])


if __name__ == "__main__":
    unittest.main()
