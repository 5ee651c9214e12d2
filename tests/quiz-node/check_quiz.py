#!/usr/bin/env python3
"""Reads the Moodle XML and GIFT exports of one word list back and compares
every question with the activity as built.

For each quiz activity the list is exported three times with the same seed:
as JSON (the activity as built: items, choices, answers), as Moodle XML and as
GIFT. The XML must be well-formed (xmllint) and is read the way Moodle's XML
importer reads it (question types, fraction, subquestion, usecase,
shuffleanswers); the GIFT file is parsed by gift-pegjs. Both must give back
exactly the activity's texts, choices, right answers and pairs. Each file is
written twice, and both must be the same bytes.

Usage: check_quiz.py --cli LEXIFORGE_CLI --list WORDLIST --work DIR
                     [--rtl] [--gift-refused ACTIVITY,...]
"""

import argparse
import html
import json
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ACTIVITIES = ["matching", "multiple-choice", "fill-in", "juggle", "crypto", "flash"]
CODES = {"matching": "MA", "multiple-choice": "MC", "fill-in": "FL", "juggle": "JG",
         "crypto": "CR", "flash": "FC"}
SEED = "7"
TAG = re.compile(r"</?su[bp]>")

failures = []


def fail(where, text):
    failures.append(f"{where}: {text}")


def check(where, what, got, expected):
    if got != expected:
        fail(where, f"{what}: got {got!r}, expected {expected!r}")


def plain(marked):
    """What a student types: the word without its notation tags."""
    return TAG.sub("", marked)


def from_html(where, text, rtl):
    """The marked-up text an HTML field holds: only <sub>/<sup> (and the
    list's direction) as tags, &, < and > escaped, <br> for a line break."""
    if text is None:
        fail(where, "no text")
        return ""
    if rtl:
        if not (text.startswith('<div dir="rtl">') and text.endswith("</div>")):
            fail(where, f"right-to-left text without dir=\"rtl\": {text!r}")
        else:
            text = text[len('<div dir="rtl">'):-len("</div>")]
    text = text.replace("<br>", "\n")
    rest = TAG.sub("", text)
    if "<" in rest or ">" in rest:
        fail(where, f"a tag other than <sub>/<sup>, or an unescaped < or >: {text!r}")
    if re.search(r"&(?!amp;|lt;|gt;)", rest):
        fail(where, f"an unescaped &: {text!r}")
    return html.unescape(text)


def short_answer(text):
    """Moodle's short answer matcher reads \\* as a star (and * as a wildcard)."""
    if re.search(r"(?<!\\)\*", text):
        return None
    return text.replace("\\*", "*")


def run(cli, args, where):
    proc = subprocess.run([cli, *args], capture_output=True, text=True)
    return proc


class Expected:
    """The questions of the activity as built, from its JSON."""

    def __init__(self, doc):
        self.doc = doc
        topic = plain(doc["heading"]["topic"]).strip().replace("\n", " ") or "Topic"
        self.topic = topic
        self.category = "Lexiforge/" + topic.replace("/", "//")
        kind = doc["activity"]
        self.questions = []
        if kind == "matching":
            clues = {c["label"]: c["clue"].strip() for c in doc["clues"]}
            used = [w["answer"] for w in doc["words"]]
            self.questions.append({
                "kind": "matching",
                "text": doc["heading"]["directions"].strip() or topic,
                "pairs": [(w["word"], clues[w["answer"]]) for w in doc["words"]],
                "extra": [c["clue"].strip() for c in doc["clues"] if c["label"] not in used],
            })
        elif kind == "multiple-choice":
            for q in doc["questions"]:
                self.questions.append({
                    "kind": "multichoice",
                    "text": q["question"].strip(),
                    "line": q["choices"],
                    "right": q["position"] - 1,
                    "letter": q["answer"],
                })
        else:
            for item in doc["items"]:
                word = item["word"]
                clue = item.get("clue", "").strip()
                if kind == "fill-in":
                    text = None  # the blank, then the clue
                    tail = " " + clue
                elif kind == "flash":
                    text, tail = clue, None
                elif kind == "juggle":
                    text, tail = item["juggled"].strip() + ("\n" + clue if clue else ""), None
                else:
                    # What the code leaves alone shows as itself.
                    coded = "".join(c if c != " " else w
                                    for c, w in zip(item["coded"], plain(word).ljust(len(item["coded"]))))
                    text, tail = coded.strip(), None
                self.questions.append({"kind": "shortanswer", "text": text, "tail": tail,
                                       "answer": plain(word), "word": word})
        width = len(str(max(len(self.questions), 1)))
        for n, q in enumerate(self.questions, 1):
            q["name"] = f"{topic} {n:0{width}d}"


def compare_text(where, got, q):
    if q.get("text") is not None:
        check(where, "question text", got, q["text"])
    else:
        if not (re.match(r"^\w?_{10}", got) and got.endswith(q["tail"])):
            fail(where, f"fill-in text {got!r} is not the blank and {q['tail']!r}")


def choices_line(choices):
    """The printed line of lettered choices, either separator."""
    return ["".join(f"{'ABCD'[k]}. {c}" + (sep if k < len(choices) - 1 else "")
                    for k, c in enumerate(choices)) for sep in ("    ", "  ")]


def check_moodle_xml(path, exp, rtl, name):
    lint = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
    if lint.returncode != 0:
        fail(name, f"xmllint: {lint.stderr.strip()}")
        return
    root = ET.parse(path).getroot()
    check(name, "root element", root.tag, "quiz")
    questions = root.findall("question")
    if not questions or questions[0].get("type") != "category":
        fail(name, "the file does not start with its category")
        return
    check(name, "category", questions[0].findtext("category/text"), exp.category)
    questions = questions[1:]
    check(name, "question count", len(questions), len(exp.questions))
    for n, (node, q) in enumerate(zip(questions, exp.questions), 1):
        where = f"{name} question {n}"
        check(where, "type", node.get("type"), q["kind"])
        check(where, "name", node.findtext("name/text"), q["name"])
        check(where, "questiontext format", node.find("questiontext").get("format"), "html")
        compare_text(where, from_html(where, node.findtext("questiontext/text"), rtl), q)
        feedback = from_html(where, node.findtext("generalfeedback/text"), rtl)
        if q["kind"] == "matching":
            check(where, "shuffleanswers", node.findtext("shuffleanswers"), "1")
            subs = node.findall("subquestion")
            pairs, extra = [], []
            for sub in subs:
                text = sub.findtext("text") or ""
                answer = sub.findtext("answer/text")
                if text.strip() == "":
                    extra.append(answer)
                else:
                    pairs.append((from_html(where, text, rtl), answer))
            check(where, "pairs", pairs, [(w, plain(c)) for w, c in q["pairs"]])
            check(where, "extra clues", extra, [plain(c) for c in q["extra"]])
            # Moodle's matching type needs two subquestions and three answers.
            if len(pairs) < 2 or len(subs) < 3:
                fail(where, "fewer than 2 subquestions or 3 answers")
            for w, c in q["pairs"]:
                if w not in feedback or c not in feedback:
                    fail(where, f"general feedback lacks {w!r} -> {c!r}")
        elif q["kind"] == "multichoice":
            check(where, "single", node.findtext("single"), "true")
            check(where, "shuffleanswers", node.findtext("shuffleanswers"), "0")
            answers = node.findall("answer")
            texts = [from_html(where, a.findtext("text"), rtl) for a in answers]
            fractions = [float(a.get("fraction")) for a in answers]
            if q["line"] not in choices_line(texts):
                fail(where, f"choices {texts!r} are not the printed {q['line']!r}")
            check(where, "fractions", fractions,
                  [100.0 if k == q["right"] else 0.0 for k in range(len(answers))])
            if q["letter"] + ". " + texts[q["right"]] != feedback:
                fail(where, f"general feedback {feedback!r}")
        else:
            check(where, "usecase", node.findtext("usecase"), "0")
            answers = node.findall("answer")
            check(where, "answer count", len(answers), 1)
            check(where, "fraction", answers[0].get("fraction"), "100")
            check(where, "answer", short_answer(answers[0].findtext("text")), q["answer"])
            if q["word"] != feedback and q["answer"] != feedback:
                fail(where, f"general feedback {feedback!r} is not the answer")


def gift_plain(text):
    # gift-pegjs leaves the escapes of a matching answer as &&NNN; codes.
    return re.sub(r"&&(\d+);", lambda m: chr(int(m.group(1))), text)


def check_gift(path, parsed, exp, rtl, name):
    if "error" in parsed:
        fail(name, f"gift-pegjs: {parsed['error']}")
        return
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    if not parsed or parsed[0].get("type") != "Category":
        fail(name, "the file does not start with its category")
        return
    check(name, "category", parsed[0]["title"], exp.category)
    questions = parsed[1:]
    check(name, "question count", len(questions), len(exp.questions))
    kinds = {"matching": "Matching", "multichoice": "MC", "shortanswer": "Short"}
    for n, (node, q) in enumerate(zip(questions, exp.questions), 1):
        where = f"{name} question {n}"
        check(where, "type", node["type"], kinds[q["kind"]])
        check(where, "title", node["title"], q["name"])
        check(where, "stem format", node["stem"]["format"], "html")
        compare_text(where, from_html(where, node["stem"]["text"].strip(), rtl), q)
        feedback = from_html(where, (node.get("globalFeedback") or {}).get("text", "").strip(), rtl)
        if q["kind"] == "matching":
            pairs = [(from_html(where, p["subquestion"]["text"].strip(), rtl),
                      gift_plain(p["subanswer"]).strip()) for p in node["matchPairs"]]
            check(where, "pairs", pairs, [(w, plain(c)) for w, c in q["pairs"]])
            said = "// GIFT has no place for extra clues" in raw
            check(where, "comment on the extra clues left out", said, bool(q["extra"]))
        elif q["kind"] == "multichoice":
            texts = [from_html(where, c["text"]["text"].strip(), rtl) for c in node["choices"]]
            if q["line"] not in choices_line(texts):
                fail(where, f"choices {texts!r} are not the printed {q['line']!r}")
            check(where, "right answers", [c["isCorrect"] for c in node["choices"]],
                  [k == q["right"] for k in range(len(texts))])
            if q["letter"] + ". " + texts[q["right"]] != feedback:
                fail(where, f"general feedback {feedback!r}")
        else:
            choices = node["choices"]
            check(where, "answer count", len(choices), 1)
            check(where, "right", choices[0]["isCorrect"], True)
            check(where, "answer", short_answer(choices[0]["text"]["text"].strip()), q["answer"])
            if q["word"] != feedback and q["answer"] != feedback:
                fail(where, f"general feedback {feedback!r} is not the answer")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", required=True)
    ap.add_argument("--list", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--rtl", action="store_true")
    ap.add_argument("--gift-refused", default="")
    args = ap.parse_args()
    refused = set(filter(None, args.gift_refused.split(",")))
    reader = os.path.join(HERE, "read-gift.js")
    if not os.path.isdir(os.path.join(HERE, "node_modules", "gift-pegjs")):
        print("gift-pegjs is not installed: run tools/install-deps", file=sys.stderr)
        return 1

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    settings = os.path.join(args.work, "defaults.ini")
    open(settings, "w").close()
    base = os.path.splitext(os.path.basename(args.list))[0]
    gift_files = {}
    for activity in ACTIVITIES:
        name = f"{base} {activity}"
        files = {}
        for fmt, ext in (("json", ".json"), ("moodle-xml", ".xml"), ("gift", ".gift.txt")):
            # Each quiz file is written twice, to compare the bytes.
            for copy in (("a",) if fmt == "json" else ("a", "b")):
                out = os.path.join(args.work, copy, base)
                os.makedirs(os.path.dirname(out), exist_ok=True)
                proc = run(args.cli, ["export", args.list, "--activity", activity, "--format",
                                      fmt, "--output", out, "--seed", SEED, "--settings", settings],
                           name)
                path = f"{out}-{CODES[activity]}-S{ext}"
                if fmt == "gift" and activity in refused:
                    if proc.returncode != 1 or os.path.exists(path):
                        fail(name, f"GIFT export not refused (exit {proc.returncode})")
                    elif "->" not in proc.stderr or "Moodle XML" not in proc.stderr:
                        fail(name, f"GIFT refusal does not name the arrow and Moodle XML: "
                                   f"{proc.stderr.strip()}")
                    continue
                if proc.returncode != 0:
                    fail(name, f"export --format {fmt} failed: {proc.stderr.strip()}")
                    continue
                if proc.stdout.strip() != path:
                    fail(name, f"export --format {fmt} wrote {proc.stdout.strip()!r}, not {path!r}")
                files.setdefault(fmt, []).append(path)
        for fmt, paths in files.items():
            if len(paths) == 2:
                with open(paths[0], "rb") as a, open(paths[1], "rb") as b:
                    if a.read() != b.read():
                        fail(name, f"{fmt}: the same seed gave different bytes")
        if "json" not in files:
            continue
        with open(files["json"][0], encoding="utf-8") as f:
            exp = Expected(json.load(f))
        if "moodle-xml" in files:
            check_moodle_xml(files["moodle-xml"][0], exp, args.rtl, f"{name} (Moodle XML)")
        if "gift" in files:
            gift_files[files["gift"][0]] = (exp, f"{name} (GIFT)")

    if gift_files:
        proc = subprocess.run(["node", reader, *gift_files], capture_output=True, text=True)
        if proc.returncode != 0:
            fail(base, f"read-gift.js: {proc.stderr.strip()}")
        else:
            parsed = json.loads(proc.stdout)
            for path, (exp, name) in gift_files.items():
                check_gift(path, parsed[path], exp, args.rtl, name)

    for line in failures:
        print(line, file=sys.stderr)
    if not failures:
        print(f"{base}: every question read back as built")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
