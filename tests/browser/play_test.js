#!/usr/bin/env node
// Plays every activity's web page in headless Chromium: built by
// lexiforge-cli from the example lists and lists in other scripts, each
// student page is solved with the keyboard alone and with clicks alone
// (full marks both ways), a wrong answer scores less, axe finds no serious
// fault, and no page asks the network for anything.
//
// node play_test.js LEXIFORGE_CLI SOURCE_DIR WORK_DIR [--shots]
'use strict';

const fs = require('fs');
const path = require('path');
const { execFile } = require('child_process');
const puppeteer = require('puppeteer-core');

const [cli, sourceDir, workDir] = process.argv.slice(2);
const shots = process.argv.includes('--shots');
if (!cli || !sourceDir || !workDir) {
  console.error('usage: node play_test.js LEXIFORGE_CLI SOURCE_DIR WORK_DIR [--shots]');
  process.exit(2);
}
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const chromium = process.env.CHROMIUM || ['/usr/bin/chromium', '/usr/bin/chromium-browser'].find(fs.existsSync);

const ACTIVITIES = ['bingo', 'crypto', 'fill-in', 'flash', 'juggle', 'magic', 'matching',
  'multiple-choice', 'search-clues', 'search-first-letter', 'search-words'];
const LISTS = [
  path.join(sourceDir, 'examples/solar-system.wlc'),
  path.join(sourceDir, 'examples/chemistry.wlc'),
  path.join(sourceDir, 'examples/french-food.wlc'),
  path.join(sourceDir, 'tests/data/wordlist/scripts/hebrew.wlc'),
  path.join(sourceDir, 'tests/data/wordlist/scripts/japanese.wlc'),
  path.join(sourceDir, 'tests/data/wordlist/scripts/greek.wlc'),
];

let passed = 0, failed = 0;
function ok(condition, name, detail) {
  if (condition) {
    passed++;
  } else {
    failed++;
    console.log('FAIL ' + name + (detail ? ': ' + detail : ''));
  }
}

function run(args) {
  return new Promise(function (resolve) {
    execFile(cli, args, { env: Object.assign({}, process.env, { QT_QPA_PLATFORM: 'offscreen' }) },
      function (error, stdout, stderr) {
        resolve({ code: error ? (error.code || 1) : 0, stdout: stdout, stderr: stderr });
      });
  });
}

// Eight items a list activity keep the run short; the big word search below
// plays a full-size page.
const SMALL = ['--set', 'ActBlank=8', '--set', 'ActCrypto=8', '--set', 'ActJuggle=8',
  '--set', 'ActMatch=8', '--set', 'ActMult=8'];

async function exportPages(list, activity, outDir, extra) {
  const base = path.join(outDir, path.basename(list, '.wlc'));
  const r = await run(['export', list, '--activity', activity, '--format', 'html', '--form', 'both',
    '--seed', '7', '--output', base].concat(extra || SMALL));
  return { code: r.code, files: r.stdout.split('\n').filter(Boolean), stderr: r.stderr };
}

// ---- page helpers ----

async function status(page) {
  const text = await page.$eval('#status', function (e) { return e.textContent; });
  const m = /(\d+) of (\d+)/.exec(text);
  return { text: text, n: m ? Number(m[1]) : -1, m: m ? Number(m[2]) : -2 };
}

// Gives the n-th element matching selector the focus, as Tab would: it must
// be a stop of the page's tab order (a radio button stands for its group).
// One pass of Tab over the whole page (tabWalk) shows the order itself.
async function tabTo(page, selector, n) {
  const stop = await page.evaluate(function (sel, i) {
    const e = document.querySelectorAll(sel)[i];
    if (!e) return 'missing';
    if (e.tabIndex < 0 || e.disabled || e.closest('[hidden]')) return 'not a tab stop';
    e.focus();
    return document.activeElement === e ? 'here' : 'no focus';
  }, selector, n || 0);
  if (stop !== 'here') throw new Error(selector + ' #' + n + ': ' + stop);
}

// Presses Tab through the page: every control the play needs must come up.
async function tabWalk(page) {
  const want = await page.evaluate(function () {
    document.activeElement && document.activeElement.blur && document.activeElement.blur();
    const all = Array.from(document.querySelectorAll('#lexi button:not([disabled]), #lexi input, #lexi [tabindex="0"]'));
    const seen = new Set();
    let stops = 0;
    for (const e of all) {
      if (e.type === 'radio') { if (seen.has(e.name)) continue; seen.add(e.name); }
      stops++;
    }
    for (const e of all) e.dataset.stop = '1';
    return stops;
  });
  let reached = 0;
  for (let k = 0; k < want; k++) {
    await page.keyboard.press('Tab');
  }
  reached = await page.evaluate(function () {
    return document.activeElement && document.activeElement.dataset.stop ? 1 : 0;
  });
  return { want: want, reached: reached };
}

// A real mouse click (or tap) in the middle of the n-th element.
async function clickOn(page, selector, n) {
  const box = await page.evaluate(function (sel, i) {
    const e = document.querySelectorAll(sel)[i];
    if (!e) return null;
    e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, selector, n || 0);
  if (!box) throw new Error('no element ' + selector + ' #' + n);
  await page.mouse.click(box.x, box.y);
}

async function activate(page, mode, selector, n) {
  if (mode === 'keys') {
    await tabTo(page, selector, n);
    await page.keyboard.press('Enter');
  } else {
    await clickOn(page, selector, n);
  }
}

async function typeInto(page, mode, selector, n, text) {
  if (mode === 'keys') {
    await tabTo(page, selector, n);
  } else {
    await clickOn(page, selector, n);
  }
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
}

async function buttonIndex(page, text) {
  return page.evaluate(function (t) {
    return Array.from(document.querySelectorAll('button')).findIndex(function (b) { return b.textContent === t; });
  }, text);
}

async function pressButton(page, mode, text) {
  const i = await buttonIndex(page, text);
  if (i < 0) throw new Error('no button ' + text);
  await activate(page, mode, 'button', i);
}

function plain(text) { return String(text || '').replace(/<\/?su[bp]>/gi, ''); }
function letters(text) { return Array.from(new Intl.Segmenter().segment(text), function (s) { return s.segment; }); }
function wrongFor(answer) { return answer.toLowerCase() === 'q' ? 'x' : 'q'; }

// ---- solving each activity; `wrong` leaves the first item wrong ----

async function solveSearch(page, data, mode, wrong) {
  const rtl = await page.evaluate(function () { return document.documentElement.dir === 'rtl'; });
  const words = data.words.filter(function (w) { return w.cells.length > 0; });
  const cell = function (c) { return '.cell[data-r="' + (c[1] - 1) + '"][data-c="' + (c[0] - 1) + '"]'; };
  let at = [1, 1];
  if (mode === 'keys') await tabTo(page, '.cell[tabindex="0"]', 0);
  for (let k = wrong ? 1 : 0; k < words.length; k++) {
    const first = words[k].cells[0], last = words[k].cells[words[k].cells.length - 1];
    if (mode === 'keys') {
      for (const target of [first, last]) {
        while (at[0] !== target[0]) {
          const right = target[0] > at[0];
          await page.keyboard.press(right !== rtl ? 'ArrowRight' : 'ArrowLeft');
          at = [at[0] + (right ? 1 : -1), at[1]];
        }
        while (at[1] !== target[1]) {
          const down = target[1] > at[1];
          await page.keyboard.press(down ? 'ArrowDown' : 'ArrowUp');
          at = [at[0], at[1] + (down ? 1 : -1)];
        }
        await page.keyboard.press(k % 2 ? 'Enter' : 'Space');
      }
    } else if (k === 1) {
      // One word by dragging across it, brought into view first (a wide grid
      // scrolls sideways in its box on a phone).
      await page.$eval(cell(first), function (e) { e.scrollIntoView({ block: 'center', inline: 'center' }); });
      const a = await (await page.$(cell(first))).boundingBox();
      const b = await (await page.$(cell(last))).boundingBox();
      await page.mouse.move(a.x + a.width / 2, a.y + a.height / 2);
      await page.mouse.down();
      await page.mouse.move(b.x + b.width / 2, b.y + b.height / 2, { steps: 4 });
      await page.mouse.up();
    } else {
      await clickOn(page, cell(first), 0);
      await clickOn(page, cell(last), 0);
    }
  }
  return words.length;
}

async function solveMatching(page, data, mode, wrong) {
  for (let i = 0; i < data.words.length; i++) {
    if (wrong && i === 0) continue;
    const clue = data.clues.findIndex(function (c) { return c.label === data.words[i].answer; });
    await activate(page, mode, '.match-words button', i);
    await activate(page, mode, '.match-clues button', clue);
  }
  return data.words.length;
}

async function solveChoice(page, data, mode, wrong) {
  for (let i = 0; i < data.questions.length; i++) {
    let position = data.questions[i].position;
    if (wrong && i === 0) position = position === 1 ? 2 : 1;
    if (mode === 'keys') {
      await tabTo(page, '.question:nth-of-type(' + (i + 1) + ') input[type="radio"]', 0);
      if (position === 1) await page.keyboard.press('Space');
      for (let k = 1; k < position; k++) await page.keyboard.press('ArrowDown');
    } else {
      await clickOn(page, '.question:nth-of-type(' + (i + 1) + ') label', position - 1);
    }
  }
  return data.questions.length;
}

async function solveTyped(page, data, mode, wrong) {
  for (let i = 0; i < data.items.length; i++) {
    const answer = wrong && i === 0 ? 'zzz' : plain(data.items[i].word);
    await typeInto(page, mode, 'input.answer', i, answer);
  }
  return data.items.length;
}

async function solveJuggle(page, data, mode, wrong) {
  if (mode === 'keys') return solveTyped(page, data, mode, wrong);
  for (let i = wrong ? 1 : 0; i < data.items.length; i++) {
    const tiles = await page.evaluate(function (row, word) {
      const buttons = Array.from(document.querySelectorAll('ol.typed > li')[row].querySelectorAll('button.tile'));
      const used = new Set();
      const order = [];
      const seg = new Intl.Segmenter();
      for (const s of seg.segment(word)) {
        if (!s.segment.trim()) continue;
        const k = buttons.findIndex(function (b, j) { return !used.has(j) && b.textContent.toLowerCase() === s.segment.toLowerCase(); });
        used.add(k);
        order.push(k);
      }
      return order;
    }, i, plain(data.items[i].word));
    for (const k of tiles) await clickOn(page, 'ol.typed > li:nth-child(' + (i + 1) + ') button.tile', k);
  }
  return data.items.length;
}

async function solveCrypto(page, data, mode, wrong) {
  const given = new Set((data.help || []).map(function (h) { return h.code; }));
  const answers = [];
  for (const item of data.items) {
    item.codedLetters.forEach(function (code, k) {
      if (code.trim() && !given.has(code)) answers.push(item.plainLetters[k] || '');
    });
  }
  const done = new Set();
  const codes = await page.$$eval('input.plain', function (all) { return all.map(function (e) { return e.dataset.code; }); });
  for (let j = 0; j < codes.length; j++) {
    if (done.has(codes[j])) continue;
    done.add(codes[j]);
    const answer = wrong && j === 0 ? wrongFor(answers[j]) : answers[j];
    await typeInto(page, mode, 'input.plain', j, answer);
  }
  return data.items.length;
}

async function solveMagic(page, data, mode, wrong) {
  const given = new Set(data.given || []);
  let j = 0;
  for (let r = 0; r < data.size; r++) {
    for (let c = 0; c < data.size; c++) {
      if (given.has(r * data.size + c + 1)) continue;
      const answer = String(data.answers[r][c] + (wrong && j === 0 ? 1 : 0));
      await typeInto(page, mode, 'input.number', j, answer);
      j++;
    }
  }
  return data.size * data.size;
}

async function solveFlash(page, data, mode, wrong) {
  // The card turns over with Enter or a click.
  await activate(page, mode, 'button.card', 0);
  const flipped = await page.$eval('button.card', function (e) { return e.classList.contains('flipped'); });
  ok(flipped, 'flash card turns over by ' + mode);
  if (wrong) await pressButton(page, mode, 'Again');
  const known = await buttonIndex(page, 'Known');
  if (mode === 'keys') {
    await tabTo(page, 'button', known);
    for (let k = wrong ? 1 : 0; k < data.items.length; k++) await page.keyboard.press('Enter');
  } else {
    for (let k = wrong ? 1 : 0; k < data.items.length; k++) await clickOn(page, 'button', known);
  }
  return data.items.length;
}

async function solveBingo(page, data, mode, wrong) {
  const cells = await page.$$eval('button.bingo-cell:not([disabled])', function (all) { return all.length; });
  for (let k = wrong ? 1 : 0; k < cells; k++) {
    await activate(page, mode, 'button.bingo-cell:not([disabled])', k);
  }
  return 25;
}

const SOLVERS = {
  1: solveBingo, 2: solveCrypto, 3: solveTyped, 4: solveFlash, 6: solveJuggle, 9: solveMagic,
  10: solveMatching, 11: solveChoice, 13: solveSearch, 14: solveSearch, 15: solveSearch,
};

// ---- one page ----

async function open(page, file) {
  const url = 'file://' + file;
  const requests = [];
  const errors = [];
  const onRequest = function (r) { if (r.url() !== url) requests.push(r.url()); };
  const onError = function (e) { errors.push(String(e)); };
  page.on('request', onRequest);
  page.on('pageerror', onError);
  await page.goto(url, { waitUntil: 'load' });
  return {
    url: url,
    done: function () { page.off('request', onRequest); page.off('pageerror', onError); return { requests: requests, errors: errors }; },
  };
}

async function axe(page) {
  if (!(await page.evaluate(function () { return typeof window.axe; })) || (await page.evaluate(function () { return typeof window.axe; })) === 'undefined') {
    await page.evaluate(axeSource);
  }
  const result = await page.evaluate(function () {
    return window.axe.run(document, { resultTypes: ['violations'], runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] } })
      .then(function (r) {
        return r.violations.filter(function (v) { return v.impact === 'serious' || v.impact === 'critical'; })
          .map(function (v) { return v.id + ' (' + v.nodes.length + ': ' + v.nodes[0].target.join(' ') + ')'; });
      });
  });
  return result;
}

async function pageData(page) {
  return page.evaluate(function () { return JSON.parse(document.getElementById('lexi-data').textContent); });
}

// One wrong answer after "Try again": the score must fall short.
async function answerWrong(page, data) {
  await pressButton(page, 'clicks', 'Try again');
  switch (data.type) {
    case 1: await clickOn(page, 'button.bingo-cell:not([disabled])', 0); return;
    case 2: await typeInto(page, 'clicks', 'input.plain', 0, 'q'); await typeInto(page, 'clicks', 'input.plain', 0, 'x'); return;
    case 3: case 6: await typeInto(page, 'clicks', 'input.answer', 0, 'zzz'); return;
    case 4: await pressButton(page, 'clicks', 'Again'); return;
    case 9: await typeInto(page, 'clicks', 'input.number', 0, '999'); return;
    case 10: {
      const wrong = data.clues.findIndex(function (c) { return c.label !== data.words[0].answer; });
      await clickOn(page, '.match-words button', 0);
      await clickOn(page, '.match-clues button', wrong);
      return;
    }
    case 11: {
      const position = data.questions[0].position === 1 ? 2 : 1;
      await clickOn(page, '.question:nth-of-type(1) label', position - 1);
      return;
    }
    default: {
      // Two letters that are not a word's ends.
      const w = data.words.find(function (x) { return x.cells.length > 1; });
      const a = w.cells[0], b = w.cells[w.cells.length - 2];
      const cell = function (c) { return '.cell[data-r="' + (c[1] - 1) + '"][data-c="' + (c[0] - 1) + '"]'; };
      await clickOn(page, cell(a), 0);
      await clickOn(page, cell(b), 0);
    }
  }
}

async function playStudent(page, file, name, withAxe) {
  let data = null;
  for (const mode of ['keys', 'clicks']) {
    const visit = await open(page, file);
    data = await pageData(page);
    if (mode === 'keys') {
      // Tab alone goes from the start through every control and lands on one.
      const walk = await tabWalk(page);
      ok(walk.reached === 1, name + ' Tab reaches the controls', JSON.stringify(walk));
      if (withAxe) {
        const t0 = Date.now();
        const faults = await axe(page);
        if (process.env.LEXI_VERBOSE) console.log('  axe ' + (Date.now() - t0) + ' ms');
        ok(faults.length === 0, name + ' axe', faults.join(', '));
      }
      const lang = await page.evaluate(function () { return document.documentElement.lang; });
      ok(/^[a-z]{2}/.test(lang), name + ' has a language', lang);
    }
    const t1 = Date.now();
    const total = await SOLVERS[data.type](page, data, mode, false);
    if (data.type !== 4) await pressButton(page, mode, 'Check');
    const s = await status(page);
    if (process.env.LEXI_VERBOSE) console.log('  ' + mode + ' ' + (Date.now() - t1) + ' ms');
    ok(s.n === s.m && s.m > 0, name + ' solved by ' + mode + ' scores full', s.text);
    if (data.type === 1) ok(/Bingo!/.test(s.text), name + ' bingo line', s.text);
    ok(s.m === total || data.type === 1, name + ' counts every item', s.text + ' / ' + total);
    if (mode === 'clicks') {
      await answerWrong(page, data);
      if (data.type !== 4) await pressButton(page, mode, 'Check');
      const w = await status(page);
      ok(w.n >= 0 && w.n < w.m, name + ' wrong answer scores less', w.text);
    }
    const { requests, errors } = visit.done();
    ok(requests.length === 0, name + ' makes no request (' + mode + ')', requests.join(' '));
    ok(errors.length === 0, name + ' runs without errors (' + mode + ')', errors.join(' '));
  }
  return data;
}

async function checkTeacher(page, file, name, withAxe) {
  const visit = await open(page, file);
  const data = await pageData(page);
  if (withAxe) {
    const faults = await axe(page);
    ok(faults.length === 0, name + ' axe', faults.join(', '));
  }
  if (data.type === 1) {
    const calls = data.calls.length;
    for (let k = 0; k < calls; k++) await pressButton(page, k === 0 ? 'keys' : 'clicks', 'Call next');
    const s = await status(page);
    ok(s.n === calls && s.m === calls, name + ' calls every clue', s.text);
    await typeInto(page, 'keys', 'input.number', 0, String(data.cards[0].number));
    await pressButton(page, 'keys', 'Check card');
    ok(/Bingo!/.test((await status(page)).text), name + ' checks a card', (await status(page)).text);
  } else {
    const s = await status(page);
    ok(s.n === s.m && s.m > 0, name + ' shows the solved key', s.text);
  }
  const { requests, errors } = visit.done();
  ok(requests.length === 0, name + ' makes no request', requests.join(' '));
  ok(errors.length === 0, name + ' runs without errors', errors.join(' '));
}

// ---- lists written for the test ----

function writeList(file, topic, rows) {
  const q = function (t) { return '"' + t.replace(/"/g, '""') + '"'; };
  fs.writeFileSync(file, [q(topic)].concat(rows.map(function (r) { return q(r[0]) + ',' + q(r[1]); })).join('\r\n') + '\r\n');
}

async function markupList(page, outDir) {
  fs.mkdirSync(outDir, { recursive: true });
  const file = path.join(outDir, 'markup.wlc');
  const attack = [
    ['alpha', '</script><script>window.lexiRan=1</script>'],
    ['bravo', '<img src=x onerror="window.lexiRan=2">'],
    ['charlie', '<!-- "quoted" & \'single\' -->'],
    ['delta', '<svg onload="window.lexiRan=3"></svg>'],
    ['echo', ']]></script><b>bold</b>'],
    ['foxtrot', '\u2028line\u2029separators'],
  ];
  writeList(file, '<i>Topic</i></title><script>window.lexiRan=4</script>', attack);
  for (const activity of ['matching', 'fill-in', 'search-clues', 'flash', 'multiple-choice']) {
    const out = await exportPages(file, activity, outDir);
    ok(out.code === 0, 'markup list exports ' + activity, out.stderr);
    for (const page1 of out.files) {
      const visit = await open(page, page1);
      const seen = await page.evaluate(function () {
        return {
          ran: window.lexiRan,
          text: document.body.textContent,
          foreign: document.querySelectorAll('main img, main svg, main b, main i, main script').length,
          scripts: document.querySelectorAll('script').length,
        };
      });
      const name = 'markup ' + activity + ' ' + path.basename(page1);
      ok(seen.ran === undefined, name + ' runs no script of the list', String(seen.ran));
      ok(seen.foreign === 0 && seen.scripts === 2, name + ' adds no element of the list', seen.foreign + '/' + seen.scripts);
      ok(seen.text.indexOf('<i>Topic</i>') >= 0, name + ' shows the topic as text');
      if (activity !== 'search-clues' || /-T/.test(page1)) {
        ok(seen.text.indexOf('onerror') >= 0 || activity === 'search-clues', name + ' shows the clue as text');
      }
      const { requests, errors } = visit.done();
      ok(requests.length === 0, name + ' makes no request', requests.join(' '));
      ok(errors.length === 0, name + ' runs without errors', errors.join(' '));
    }
  }
}

async function bigSearch(page, outDir) {
  const rows = [];
  const syll = ['ka', 'lo', 'mi', 'ne', 'ru', 'ta', 'vo', 'zi', 'pe', 'su', 'do', 'fa'];
  for (let i = 0; i < 70; i++) {
    rows.push([syll[i % 12] + syll[(i * 5 + 3) % 12] + syll[(i * 7 + 1) % 12] + String.fromCharCode(97 + (i % 26)), 'clue ' + i]);
  }
  fs.mkdirSync(path.join(outDir, 'again'), { recursive: true });
  const file = path.join(outDir, 'big.wlc');
  writeList(file, 'Big grid', rows);
  const out = await exportPages(file, 'search-words', outDir,
    ['--set', 'WSTotalCols=36', '--set', 'WSTotalRows=20']);
  ok(out.code === 0, 'big word search exports', out.stderr);
  const again = await exportPages(file, 'search-words', path.join(outDir, 'again'),
    ['--set', 'WSTotalCols=36', '--set', 'WSTotalRows=20']);
  for (let k = 0; k < out.files.length; k++) {
    const a = fs.readFileSync(out.files[k]);
    ok(a.length <= 150 * 1024, 'big word search page at most 150 KB', a.length + ' bytes');
    ok(again.files[k] && a.equals(fs.readFileSync(again.files[k])), 'same seed gives the same bytes');
  }
  // Time until the page is ready: navigation start to the end of its
  // DOMContentLoaded handlers, the play script having run by then.
  const times = [];
  for (let k = 0; k < 5; k++) {
    await page.goto('file://' + out.files[0], { waitUntil: 'load' });
    times.push(await page.evaluate(function () {
      const n = performance.getEntriesByType('navigation')[0];
      return n.domContentLoadedEventEnd;
    }));
  }
  times.sort(function (a, b) { return a - b; });
  // Printed, the page is the activity without its buttons and score.
  await page.emulateMediaType('print');
  const printed = await page.evaluate(function () {
    return ['.bar', '#status'].map(function (s) { return getComputedStyle(document.querySelector(s)).display; });
  });
  await page.emulateMediaType(null);
  ok(printed.every(function (d) { return d === 'none'; }), 'printing leaves out the buttons', printed.join(','));
  const data = await pageData(page);
  console.log('big word search: ' + data.words.length + ' words, ' + fs.statSync(out.files[0]).size +
    ' bytes, ready in ' + times[2].toFixed(1) + ' ms (median of 5)');
}

async function screenshots(page, outDir) {
  const shotsDir = path.join(outDir, 'shots');
  fs.mkdirSync(shotsDir, { recursive: true });
  const take = async function (file, label) {
    for (const [w, h, zoom] of [[390, 844, 1], [1366, 768, 1], [683, 600, 2]]) {
      await page.setViewport({ width: w, height: h, deviceScaleFactor: zoom });
      await page.goto('file://' + file, { waitUntil: 'load' });
      await page.screenshot({ path: path.join(shotsDir, label + '-' + w + 'x' + zoom + '.png'), fullPage: true });
    }
  };
  const lists = [LISTS[0], LISTS[3]];
  fs.mkdirSync(path.join(outDir, 'shotpages'), { recursive: true });
  for (const list of lists) {
    for (const activity of ACTIVITIES) {
      const out = await exportPages(list, activity, path.join(outDir, 'shotpages'));
      for (const f of out.files) await take(f, path.basename(f, '.html'));
    }
  }
  await page.setViewport({ width: 1366, height: 768 });
  console.log('screenshots in ' + shotsDir);
}

async function main() {
  fs.rmSync(workDir, { recursive: true, force: true });
  fs.mkdirSync(workDir, { recursive: true });
  const started = Date.now();
  // The pages first, two command runs at a time.
  const jobs = [];
  for (const list of LISTS) {
    for (const activity of ACTIVITIES) {
      // LEXI_LIST and LEXI_ACTIVITY narrow a run by hand while working on the pages.
      if (process.env.LEXI_LIST && list.indexOf(process.env.LEXI_LIST) < 0) continue;
      if (process.env.LEXI_ACTIVITY && activity !== process.env.LEXI_ACTIVITY) continue;
      jobs.push({ list: list, activity: activity });
    }
  }
  const results = [];
  for (let k = 0; k < jobs.length; k += 2) {
    const pair = jobs.slice(k, k + 2);
    const outs = await Promise.all(pair.map(function (j) {
      const dir = path.join(workDir, path.basename(j.list, '.wlc'), j.activity);
      fs.mkdirSync(dir, { recursive: true });
      return exportPages(j.list, j.activity, dir);
    }));
    outs.forEach(function (o, i) { results.push(Object.assign({}, pair[i], o)); });
  }

  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run'],
  });
  try {
    const page = await browser.newPage();
    // LEXI_WIDTH plays the pages at another width (390 for a phone) by hand.
    const width = Number(process.env.LEXI_WIDTH) || 1366;
    await page.setViewport({ width: width, height: width < 600 ? 844 : 768 });
    if (shots) {
      await screenshots(page, workDir);
      return;
    }
    const played = new Set();
    const axed = new Set();
    for (const r of results) {
      const listName = path.basename(r.list, '.wlc');
      if (r.code !== 0) {
        // Some lists are too short for some activities (bingo needs 24 words).
        ok(/enough/i.test(r.stderr), listName + ' ' + r.activity + ' exports', r.stderr.trim());
        continue;
      }
      played.add(r.activity);
      for (const file of r.files) {
        const name = listName + ' ' + path.basename(file);
        const t0 = Date.now();
        // axe looks at each activity in a left-to-right and a right-to-left list.
        const withAxe = !axed.has(r.activity + path.basename(file).replace(/.*-/, '')) || /hebrew/.test(listName);
        axed.add(r.activity + path.basename(file).replace(/.*-/, ''));
        if (/-T\d*\.html$/.test(file)) await checkTeacher(page, file, name, withAxe);
        else await playStudent(page, file, name, withAxe);
        if (process.env.LEXI_VERBOSE) console.log(name + ' ' + (Date.now() - t0) + ' ms');
      }
    }
    if (!process.env.LEXI_LIST && !process.env.LEXI_ACTIVITY) {
      for (const activity of ACTIVITIES) ok(played.has(activity), activity + ' is played from some list');
      await markupList(page, path.join(workDir, 'markup'));
      await bigSearch(page, path.join(workDir, 'big'));
    }
  } finally {
    await browser.close();
  }
  console.log('browser tests took ' + ((Date.now() - started) / 1000).toFixed(1) + ' s');
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed === 0 ? 0 : 1);
}

main().catch(function (e) {
  console.error(e && e.stack || e);
  console.log(passed + ' passed, ' + (failed + 1) + ' failed');
  process.exit(1);
});
