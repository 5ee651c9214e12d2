'use strict';
// Plays the activity whose data the page carries. Every text of the list is
// put into the page as text (textContent, createTextNode), never as markup;
// the notation tags <sub> and <sup> alone become elements.
(function () {
  const data = JSON.parse(document.getElementById('lexi-data').textContent);
  const page = data.page || {};
  const teacher = !!page.teacher;
  const root = document.getElementById('activity');
  const statusBox = document.getElementById('status');
  const rtl = document.documentElement.dir === 'rtl';
  // The page's own texts, in the list's language, put in by the program.
  const labels = page.labels || {};
  let uid = 0;

  // ---- building blocks ----

  function el(tag, props, children) {
    const node = document.createElement(tag);
    if (props) {
      for (const key of Object.keys(props)) {
        const value = props[key];
        if (value === undefined || value === null || value === false) continue;
        if (key === 'text') node.textContent = value;
        else if (key === 'className') node.className = value;
        else if (key.startsWith('on')) node.addEventListener(key.slice(2), value);
        else node.setAttribute(key, value === true ? '' : String(value));
      }
    }
    for (const child of children || []) {
      if (child !== null && child !== undefined) {
        node.appendChild(typeof child === 'string' ? document.createTextNode(child) : child);
      }
    }
    return node;
  }

  // A word or clue with its notation: H<sub>2</sub>O shows a real subscript.
  function marked(text, tag, props) {
    const node = el(tag || 'span', props);
    const parts = String(text || '').split(/(<\/?su[bp]>)/i);
    let into = node;
    for (const part of parts) {
      const tagMatch = /^<(\/?)(su[bp])>$/i.exec(part);
      if (tagMatch) {
        if (tagMatch[1]) into = node;
        else if (into === node) {
          into = document.createElement(tagMatch[2].toLowerCase());
          node.appendChild(into);
        }
      } else if (part) {
        into.appendChild(document.createTextNode(part));
      }
    }
    return node;
  }

  function plain(text) {
    return String(text || '').replace(/<\/?su[bp]>/gi, '');
  }

  // What a typed answer is compared by: case, blanks at the ends and runs of
  // blanks do not count; accents neither when the teacher said so.
  function fold(text) {
    let t = plain(text).normalize('NFC').trim().replace(/\s+/g, ' ').toLowerCase();
    if (page.ignoreAccents) t = t.normalize('NFD').replace(/\p{M}/gu, '').normalize('NFC');
    return t;
  }

  function say(text) {
    statusBox.textContent = text;
  }

  // A text of the page by its key, with %1, %2... filled in.
  function t(key) {
    const args = Array.prototype.slice.call(arguments, 1);
    return String(labels[key] || key).replace(/%(\d)/g, function (all, n) {
      return n - 1 < args.length ? String(args[n - 1]) : all;
    });
  }

  function score(n, m, what) {
    return t(what, n, m);
  }

  function mark(node, ok) {
    // Right or wrong is said in words and a sign, not by colour alone.
    node.textContent = ok === null ? '' : ok ? t('WebRight') : t('WebNotYet');
    node.className = 'verdict' + (ok === null ? '' : ok ? ' right' : ' wrong');
  }

  function verdict() {
    return el('span', { className: 'verdict' });
  }

  function nextId(prefix) {
    uid += 1;
    return prefix + uid;
  }

  function controls(game) {
    const bar = el('div', { className: 'bar', role: 'group', 'aria-label': t('WebControls') });
    if (game.check) bar.appendChild(el('button', { type: 'button', text: t('WebCheck'), onclick: game.check }));
    if (game.reset) bar.appendChild(el('button', { type: 'button', text: t('WebTryAgain'), onclick: game.reset }));
    if (game.solve && page.showSolution !== false) {
      bar.appendChild(el('button', { type: 'button', text: t('WebShowSolution'), onclick: game.solve }));
    }
    for (const extra of game.extraButtons || []) bar.appendChild(extra);
    return bar;
  }

  // ---- word searches ----

  function wordSearch() {
    const cols = data.columns, rows = data.rows;
    const words = (data.words || []).map(function (w) {
      return { entry: w.entry, cells: w.cells || [], found: false, item: null };
    });
    const placed = words.filter(function (w) { return w.cells.length > 0; });
    const cellAt = [];
    const grid = el('div', { className: 'grid', role: 'grid', 'aria-label': t('WebLetterGrid', rows, cols) });
    let focusR = 0, focusC = 0, anchor = null, dragging = false;
    for (let r = 0; r < rows; r++) {
      const row = el('div', { className: 'row', role: 'row' });
      cellAt.push([]);
      for (let c = 0; c < cols; c++) {
        const letter = (data.cells[r] || [])[c] || ' ';
        const cell = el('div', {
          className: 'cell', role: 'gridcell', tabindex: r === 0 && c === 0 ? '0' : '-1',
          'aria-label': letter.trim() ? t('WebCell', letter, r + 1, c + 1) : t('WebBlankCell', r + 1, c + 1),
          'data-r': r, 'data-c': c,
        }, [letter]);
        cellAt[r].push(cell);
        row.appendChild(cell);
      }
      grid.appendChild(row);
    }
    const list = el('ul', { className: 'words', 'aria-label': t('WebWordsToFind') });
    for (const w of words) {
      w.item = marked(w.entry, 'li');
      w.note = el('span', { className: 'sr-only' });
      w.item.appendChild(w.note);
      list.appendChild(w.item);
    }
    const phrase = data.hiddenPhrase ? el('p', { className: 'phrase', hidden: true }, [t('WebHiddenPhrase') + ' ', marked(data.hiddenPhrase)]) : null;

    function cellOf(node) {
      const cell = node && node.closest ? node.closest('.cell') : null;
      return cell && grid.contains(cell) ? cell : null;
    }
    function at(cell) { return [Number(cell.dataset.c) + 1, Number(cell.dataset.r) + 1]; }
    function same(a, b) { return a[0] === b[0] && a[1] === b[1]; }
    function count() { return placed.filter(function (w) { return w.found; }).length; }
    function report(extra) {
      say((extra ? extra + ' ' : '') + score(count(), placed.length, 'WebWordsFound'));
    }
    function show(w, found) {
      w.found = found;
      w.item.classList.toggle('found', found);
      w.note.textContent = found ? ' ' + t('WebFoundMark') : '';
      for (const [c, r] of w.cells) {
        const cell = cellAt[r - 1] && cellAt[r - 1][c - 1];
        if (!cell) continue;
        const n = Number(cell.dataset.found || 0) + (found ? 1 : -1);
        cell.dataset.found = String(Math.max(n, 0));
        cell.classList.toggle('found', n > 0);
      }
      if (phrase) phrase.hidden = count() < placed.length;
    }
    function setAnchor(cell) {
      if (anchor) anchor.classList.remove('anchor');
      anchor = cell;
      if (anchor) anchor.classList.add('anchor');
      for (const row of cellAt) for (const x of row) x.setAttribute('aria-selected', x === anchor ? 'true' : 'false');
    }
    function choose(a, b) {
      const from = at(a), to = at(b);
      setAnchor(null);
      const w = placed.find(function (x) {
        const first = x.cells[0], last = x.cells[x.cells.length - 1];
        return !x.found && ((same(first, from) && same(last, to)) || (same(first, to) && same(last, from)));
      });
      if (w) {
        show(w, true);
        report(t('WebFound', plain(w.entry)) + (count() === placed.length ? ' ' + t('WebAllFound') : ''));
      } else {
        report(t('WebNotAWord'));
      }
    }
    // A tap, a click or Space/Enter: the first letter, then the last.
    function tap(cell) {
      if (!anchor) {
        setAnchor(cell);
        say(t('WebFirstLetter') + ' ' + score(count(), placed.length, 'WebWordsFound'));
      } else if (anchor === cell) {
        setAnchor(null);
        report(t('WebChoiceCleared'));
      } else {
        choose(anchor, cell);
      }
    }
    function focusCell(r, c) {
      r = Math.max(0, Math.min(rows - 1, r));
      c = Math.max(0, Math.min(cols - 1, c));
      cellAt[focusR][focusC].setAttribute('tabindex', '-1');
      focusR = r; focusC = c;
      const cell = cellAt[r][c];
      cell.setAttribute('tabindex', '0');
      cell.focus();
    }
    grid.addEventListener('pointerdown', function (e) {
      const cell = cellOf(e.target);
      if (!cell || e.button > 0) return;
      e.preventDefault();
      focusCell(Number(cell.dataset.r), Number(cell.dataset.c));
      const hadAnchor = anchor;
      tap(cell);
      dragging = !hadAnchor && anchor === cell;
      // A touch captures the pointer to the first cell; the cell under the
      // finger at the end is looked up by position instead.
      if (dragging && cell.hasPointerCapture && cell.hasPointerCapture(e.pointerId)) {
        cell.releasePointerCapture(e.pointerId);
      }
    });
    document.addEventListener('pointerup', function (e) {
      if (!dragging) return;
      dragging = false;
      const cell = cellOf(document.elementFromPoint(e.clientX, e.clientY));
      if (cell && anchor && cell !== anchor) choose(anchor, cell);
    });
    grid.addEventListener('keydown', function (e) {
      const cell = cellOf(e.target);
      if (!cell) return;
      const r = Number(cell.dataset.r), c = Number(cell.dataset.c);
      const step = rtl ? -1 : 1;
      switch (e.key) {
        case 'ArrowRight': focusCell(r, c + step); break;
        case 'ArrowLeft': focusCell(r, c - step); break;
        case 'ArrowDown': focusCell(r + 1, c); break;
        case 'ArrowUp': focusCell(r - 1, c); break;
        case 'Home': focusCell(e.ctrlKey ? 0 : r, 0); break;
        case 'End': focusCell(e.ctrlKey ? rows - 1 : r, cols - 1); break;
        case ' ': case 'Enter': tap(cell); break;
        case 'Escape': setAnchor(null); report(t('WebChoiceCleared')); break;
        default: return;
      }
      e.preventDefault();
    });
    const scroller = el('div', { className: 'grid-scroll' }, [grid]);
    root.appendChild(el('div', { className: 'search' }, [scroller, el('div', { className: 'word-list' }, [el('h2', { text: t('WebWords') }), list, phrase])]));
    const help = el('p', { className: 'hint' }, [t('WebSearchHint')]);
    root.insertBefore(help, root.firstChild);
    return {
      check: function () { report(count() === placed.length ? t('WebAllFound') : ''); },
      reset: function () { for (const w of placed) if (w.found) show(w, false); setAnchor(null); report(''); },
      solve: function () { for (const w of placed) if (!w.found) show(w, true); report(t('WebSolutionShown')); },
      start: function () { report(''); },
    };
  }

  // ---- matching ----

  function matching() {
    const pairs = new Map();
    let picked = null;  // { kind, key }
    const wordButtons = new Map(), clueButtons = new Map();
    const wordList = el('ol', { className: 'match-words', 'aria-label': t('WebWords') });
    const clueList = el('ul', { className: 'match-clues', 'aria-label': t('WebClues') });
    for (const w of data.words) {
      const chosen = el('span', { className: 'chosen' });
      const v = verdict();
      const b = el('button', { type: 'button', className: 'pick', 'aria-pressed': 'false', onclick: function () { pick('word', w.number); } },
        [w.number + '. ', marked(w.word), chosen]);
      wordButtons.set(w.number, { button: b, chosen: chosen, verdict: v, word: w });
      wordList.appendChild(el('li', null, [b, v]));
    }
    for (const c of data.clues) {
      const b = el('button', { type: 'button', className: 'pick', 'aria-pressed': 'false', onclick: function () { pick('clue', c.label); } },
        [c.label + '. ', marked(c.clue)]);
      clueButtons.set(c.label, b);
      clueList.appendChild(el('li', null, [b]));
    }
    function refresh() {
      for (const [n, w] of wordButtons) {
        const label = pairs.get(n);
        w.chosen.textContent = label ? ' \u2192 ' + label : '';
        w.button.setAttribute('aria-pressed', picked && picked.kind === 'word' && picked.key === n ? 'true' : 'false');
      }
      for (const [label, b] of clueButtons) {
        b.setAttribute('aria-pressed', picked && picked.kind === 'clue' && picked.key === label ? 'true' : 'false');
      }
    }
    function pick(kind, key) {
      if (picked && picked.kind !== kind) {
        const word = kind === 'word' ? key : picked.key;
        const label = kind === 'clue' ? key : picked.key;
        for (const [n, l] of pairs) if (l === label) pairs.delete(n);
        pairs.set(word, label);
        picked = null;
        refresh();
        say(t('WebMatchedWith', word, label) + ' ' + score(pairs.size, wordButtons.size, 'WebMatched'));
        return;
      }
      picked = picked && picked.kind === kind && picked.key === key ? null : { kind: kind, key: key };
      refresh();
    }
    function right() {
      let n = 0;
      for (const [num, w] of wordButtons) if (pairs.get(num) === w.word.answer) n++;
      return n;
    }
    root.appendChild(el('p', { className: 'hint', text: t('WebMatchHint') }));
    root.appendChild(el('div', { className: 'match' }, [el('div', null, [el('h2', { text: t('WebWords') }), wordList]), el('div', null, [el('h2', { text: t('WebClues') }), clueList])]));
    const game = {
      check: function () {
        for (const [num, w] of wordButtons) mark(w.verdict, pairs.get(num) === w.word.answer);
        say(score(right(), wordButtons.size, 'WebCorrect'));
      },
      reset: function () { pairs.clear(); picked = null; refresh(); for (const w of wordButtons.values()) mark(w.verdict, null); say(score(0, wordButtons.size, 'WebCorrect')); },
      solve: function () { for (const [num, w] of wordButtons) pairs.set(num, w.word.answer); picked = null; refresh(); game.check(); },
      start: function () { say(score(0, wordButtons.size, 'WebCorrect')); },
    };
    return game;
  }

  // ---- multiple choice ----

  function multipleChoice() {
    const questions = [];
    const letters = ['A', 'B', 'C', 'D'];
    for (const q of data.questions) {
      const name = nextId('q');
      const legend = el('legend', null, [q.number + '. ', marked(q.question)]);
      const set = el('fieldset', { className: 'question' }, [legend]);
      const radios = [];
      q.choices.forEach(function (choice, k) {
        const id = nextId('c');
        const radio = el('input', { type: 'radio', name: name, id: id, value: String(k + 1) });
        radios.push(radio);
        set.appendChild(el('div', { className: 'choice' }, [radio, el('label', { for: id }, [letters[k] + '. ', marked(choice)])]));
      });
      const v = verdict();
      set.appendChild(v);
      questions.push({ q: q, radios: radios, verdict: v });
      root.appendChild(set);
    }
    function chosen(item) {
      const r = item.radios.find(function (x) { return x.checked; });
      return r ? Number(r.value) : 0;
    }
    const total = questions.length;
    const game = {
      check: function () {
        let n = 0;
        for (const item of questions) {
          const ok = chosen(item) === item.q.position;
          if (ok) n++;
          mark(item.verdict, ok);
        }
        say(score(n, total, 'WebCorrect'));
      },
      reset: function () { for (const item of questions) { for (const r of item.radios) r.checked = false; mark(item.verdict, null); } say(score(0, total, 'WebCorrect')); },
      solve: function () { for (const item of questions) { const r = item.radios[item.q.position - 1]; if (r) r.checked = true; } game.check(); },
      start: function () { say(score(0, total, 'WebCorrect')); },
    };
    return game;
  }

  // ---- typed answers: fill-in and juggle ----

  function typedList(juggle) {
    const rows = [];
    const list = el('ol', { className: 'typed' });
    for (const item of data.items) {
      const id = nextId('a');
      const input = el('input', { type: 'text', id: id, autocomplete: 'off', autocapitalize: 'off', spellcheck: 'false', className: 'answer' });
      const v = verdict();
      const parts = [];
      if (juggle) {
        const tiles = el('div', { className: 'tiles', role: 'group', 'aria-label': t('WebLettersOfWord', item.number) });
        const used = [];
        (item.tiles || []).forEach(function (letter) {
          const tile = el('button', { type: 'button', className: 'tile', text: letter, 'aria-label': t('WebLetter', letter) });
          tile.addEventListener('click', function () {
            if (tile.disabled) return;
            input.value += letter;
            tile.disabled = true;
            used.push(tile);
          });
          tiles.appendChild(tile);
        });
        const undo = el('button', { type: 'button', className: 'small', text: t('WebUndoLetter'), onclick: function () {
          const tile = used.pop();
          if (!tile) return;
          tile.disabled = false;
          const letters = Array.from(input.value);
          letters.splice(letters.lastIndexOf(tile.textContent), 1);
          input.value = letters.join('');
        } });
        input.addEventListener('input', function () { for (const t of used.splice(0)) t.disabled = false; });
        parts.push(el('p', { className: 'juggled' }, [item.number + '. ', el('span', { className: 'scrambled', text: item.juggled })]));
        if (data.showClues !== false && item.clue) parts.push(marked(item.clue, 'p', { className: 'clue' }));
        parts.push(tiles);
        rows.push({ item: item, input: input, verdict: v, tiles: tiles, used: used });
        parts.push(el('div', { className: 'answer-row' }, [el('label', { for: id, text: item.hint ? t('WebWordStartsWith', item.number, item.hint) : t('WebWordNumber', item.number) }), input, undo, v]));
      } else {
        parts.push(el('label', { for: id, className: 'clue' }, [item.number + '. ', marked(item.clue)]));
        parts.push(el('div', { className: 'answer-row' }, [item.hint ? el('span', { className: 'given', text: t('WebStartsWith', item.hint) }) : null, input, v]));
        rows.push({ item: item, input: input, verdict: v });
      }
      list.appendChild(el('li', null, parts));
    }
    root.appendChild(list);
    const total = rows.length;
    const game = {
      check: function () {
        let n = 0;
        for (const row of rows) {
          // Juggled letters come without the word's blanks.
          const ok = juggle ? fold(row.input.value).replace(/\s/g, '') === fold(row.item.word).replace(/\s/g, '')
            : fold(row.input.value) === fold(row.item.word);
          if (ok) n++;
          mark(row.verdict, ok);
        }
        say(score(n, total, 'WebCorrect'));
      },
      reset: function () {
        for (const row of rows) {
          row.input.value = '';
          mark(row.verdict, null);
          if (row.used) for (const t of row.used.splice(0)) t.disabled = false;
        }
        say(score(0, total, 'WebCorrect'));
      },
      solve: function () { for (const row of rows) row.input.value = plain(row.item.word); game.check(); },
      start: function () { say(score(0, total, 'WebCorrect')); },
    };
    return game;
  }

  // ---- crypto ----

  function crypto() {
    const given = new Map();
    for (const h of data.help || []) given.set(h.code, h.plain);
    const boxes = new Map();  // code letter -> inputs
    const rows = [];
    const list = el('ol', { className: 'crypto' });
    if (given.size) {
      const shown = [];
      for (const [code, p] of given) shown.push(code + ' = ' + p);
      root.appendChild(el('p', { className: 'given', text: t('WebHelpLetters', shown.join(', ')) }));
    }
    root.appendChild(el('p', { className: 'hint', text: t('WebCryptoHint') }));
    for (const item of data.items) {
      const line = el('div', { className: 'letters', role: 'group', 'aria-label': t('WebWordNumber', item.number) });
      const slots = [];
      item.codedLetters.forEach(function (code, k) {
        const plainLetter = item.plainLetters[k] || '';
        if (!code.trim()) {
          line.appendChild(el('span', { className: 'slot fixed' }, [el('span', { className: 'code', text: '\u00a0' }), el('span', { className: 'plain', text: plainLetter || '\u00a0' })]));
          return;
        }
        let box;
        if (given.has(code)) {
          box = el('span', { className: 'plain given-letter', text: given.get(code) });
        } else {
          box = el('input', { type: 'text', className: 'plain', 'aria-label': t('WebLetterForCode', code), autocomplete: 'off', spellcheck: 'false', 'data-code': code });
          box.addEventListener('input', function () {
            const letters = Array.from(box.value.normalize('NFC'));
            const value = letters.length ? letters[letters.length - 1] : '';
            for (const other of boxes.get(code)) other.value = value;
          });
          box.addEventListener('focus', function () { box.select(); });
          if (!boxes.has(code)) boxes.set(code, []);
          boxes.get(code).push(box);
        }
        slots.push({ code: code, plain: plainLetter, box: box });
        line.appendChild(el('span', { className: 'slot' }, [el('span', { className: 'code', text: code, 'aria-hidden': 'true' }), box]));
      });
      const v = verdict();
      rows.push({ slots: slots, verdict: v });
      list.appendChild(el('li', null, [el('span', { className: 'number-label', text: item.number + '.' }), line, v]));
    }
    root.appendChild(list);
    const total = rows.length;
    function value(slot) { return slot.box.tagName === 'INPUT' ? slot.box.value : slot.box.textContent; }
    const game = {
      check: function () {
        let n = 0;
        for (const row of rows) {
          const ok = row.slots.every(function (s) { return fold(value(s)) === fold(s.plain); });
          if (ok) n++;
          mark(row.verdict, ok);
        }
        say(score(n, total, 'WebCorrect'));
      },
      reset: function () {
        for (const inputs of boxes.values()) for (const b of inputs) b.value = '';
        for (const row of rows) mark(row.verdict, null);
        say(score(0, total, 'WebCorrect'));
      },
      solve: function () {
        for (const row of rows) for (const s of row.slots) if (s.box.tagName === 'INPUT') s.box.value = s.plain;
        game.check();
      },
      start: function () { say(score(0, total, 'WebCorrect')); },
    };
    return game;
  }

  // ---- magic squares ----

  function magic() {
    const size = data.size;
    const given = new Set(data.given || []);
    const cells = [];
    const square = el('div', { className: 'magic', role: 'group', 'aria-label': t('WebMagicSquare') });
    const letterOf = function (i) { return (data.choices[i - 1] || {}).letter || String(i); };
    for (let r = 0; r < size; r++) {
      const row = el('div', { className: 'magic-row' });
      for (let c = 0; c < size; c++) {
        const i = r * size + c + 1;
        const answer = (data.answers[r] || [])[c];
        const id = nextId('m');
        let box;
        if (given.has(i)) {
          box = el('span', { className: 'number given-letter', text: String(answer) });
        } else {
          box = el('input', { type: 'text', inputmode: 'numeric', id: id, className: 'number', autocomplete: 'off' });
        }
        cells.push({ i: i, answer: answer, box: box });
        row.appendChild(el('div', { className: 'magic-cell' }, [el('label', { for: given.has(i) ? null : id, text: letterOf(i) + ' =' }), box]));
      }
      square.appendChild(row);
    }
    const choices = el('ul', { className: 'choices', 'aria-label': t('WebWords') });
    for (const ch of data.choices) choices.appendChild(el('li', null, [ch.letter + '. ', marked(ch.word)]));
    const clues = el('ol', { className: 'clues', 'aria-label': t('WebClues') });
    for (const cl of data.clues) clues.appendChild(el('li', null, [cl.number + '. ', marked(cl.clue)]));
    const sum = el('p', { className: 'sum' });
    root.appendChild(el('p', { className: 'hint', text: t('WebMagicHint') }));
    root.appendChild(el('div', { className: 'magic-wrap' }, [square, sum]));
    root.appendChild(el('div', { className: 'columns' }, [el('div', null, [el('h2', { text: t('WebWords') }), choices]), el('div', null, [el('h2', { text: t('WebClues') }), clues])]));
    function value(cell) { return cell.box.tagName === 'INPUT' ? cell.box.value.trim() : cell.box.textContent; }
    const total = cells.length;
    let magicSum = 0;
    for (let c = 0; c < size; c++) magicSum += Number((data.answers[0] || [])[c] || 0);
    const game = {
      check: function () {
        let n = 0;
        for (const cell of cells) {
          const ok = value(cell) !== '' && Number(value(cell)) === cell.answer;
          if (ok) n++;
          if (cell.box.tagName === 'INPUT') cell.box.setAttribute('aria-invalid', ok ? 'false' : 'true');
        }
        sum.textContent = n === total ? t('WebMagicDone', magicSum) : t('WebMagicSum', magicSum);
        say(score(n, total, 'WebCorrect'));
      },
      reset: function () { for (const cell of cells) if (cell.box.tagName === 'INPUT') { cell.box.value = ''; cell.box.removeAttribute('aria-invalid'); } sum.textContent = ''; say(score(0, total, 'WebCorrect')); },
      solve: function () { for (const cell of cells) if (cell.box.tagName === 'INPUT') cell.box.value = String(cell.answer); game.check(); },
      start: function () { say(score(0, total, 'WebCorrect')); },
    };
    return game;
  }

  // ---- flash cards ----

  function flash() {
    const cards = data.items.slice();
    let order = cards.map(function (_, k) { return k; });
    let at = 0, flipped = false;
    const known = new Set(), again = new Set();
    const front = el('span', { className: 'face' });
    const card = el('button', { type: 'button', className: 'card', 'aria-describedby': 'flash-hint', onclick: function () { flipped = !flipped; draw(); } }, [front]);
    const where = el('p', { className: 'where' });
    const piles = el('p', { className: 'piles' });
    function current() { return cards[order[at]]; }
    function draw() {
      const c = current();
      front.textContent = '';
      front.appendChild(marked(flipped ? (c.clue || c.word) : c.word));
      card.classList.toggle('flipped', flipped);
      card.setAttribute('aria-label', t(flipped ? 'WebCardBack' : 'WebCardFront', plain(flipped ? (c.clue || c.word) : c.word)));
      where.textContent = t('WebCardOf', at + 1, cards.length) + (known.has(order[at]) ? ' ' + t('WebKnownMark') : again.has(order[at]) ? ' ' + t('WebAgainMark') : '');
      piles.textContent = t('WebPiles', known.size, again.size);
      say(score(known.size, cards.length, 'WebKnownCount'));
    }
    function go(step) { at = (at + step + cards.length) % cards.length; flipped = false; draw(); }
    function sort(pile) {
      const k = order[at];
      known.delete(k); again.delete(k);
      pile.add(k);
      if (known.size + again.size < cards.length || pile === again) go(1); else draw();
    }
    const nav = el('div', { className: 'bar cards-bar', role: 'group', 'aria-label': t('WebCards') }, [
      el('button', { type: 'button', text: t('WebPrevious'), onclick: function () { go(-1); } }),
      el('button', { type: 'button', text: t('WebNext'), onclick: function () { go(1); } }),
      el('button', { type: 'button', text: t('WebShuffle'), onclick: function () {
        for (let k = order.length - 1; k > 0; k--) { const j = Math.floor(Math.random() * (k + 1)); const t = order[k]; order[k] = order[j]; order[j] = t; }
        at = 0; flipped = false; draw();
      } }),
      el('button', { type: 'button', text: t('WebAgain'), onclick: function () { sort(again); } }),
      el('button', { type: 'button', text: t('WebKnown'), onclick: function () { sort(known); } }),
    ]);
    root.appendChild(el('p', { className: 'hint', id: 'flash-hint', text: t('WebFlashHint') }));
    root.appendChild(el('div', { className: 'flash' }, [card, where, nav, piles]));
    const all = el('ol', { className: 'all-cards', 'aria-label': t('WebAllCards') });
    for (const c of cards) all.appendChild(el('li', null, [marked(c.word, 'strong'), ' \u2014 ', marked(c.clue)]));
    root.appendChild(all);
    return {
      check: function () { draw(); },
      reset: function () { known.clear(); again.clear(); order = cards.map(function (_, k) { return k; }); at = 0; flipped = false; draw(); },
      solve: function () { for (let k = 0; k < cards.length; k++) known.add(k); flipped = true; draw(); },
      start: function () { draw(); },
    };
  }

  // ---- bingo ----

  function bingoLines(marked5) {
    const lines = [];
    for (let i = 0; i < 5; i++) {
      lines.push([0, 1, 2, 3, 4].map(function (k) { return i * 5 + k; }));
      lines.push([0, 1, 2, 3, 4].map(function (k) { return k * 5 + i; }));
    }
    lines.push([0, 6, 12, 18, 24], [4, 8, 12, 16, 20]);
    return lines.some(function (line) { return line.every(function (k) { return marked5[k]; }); });
  }

  function bingoCard() {
    const card = data.card || { number: 1, cells: [] };
    const marks = [];
    const table = el('div', { className: 'bingo', role: 'group', 'aria-label': t('WebBingoCard', card.number) });
    const buttons = [];
    for (let r = 0; r < 5; r++) {
      const row = el('div', { className: 'bingo-row' });
      for (let c = 0; c < 5; c++) {
        const k = r * 5 + c;
        const free = k === 12 && data.freeSpace;
        marks.push(free);
        const b = el('button', { type: 'button', className: 'bingo-cell', 'aria-pressed': free ? 'true' : 'false', disabled: free }, [marked((card.cells[r] || [])[c])]);
        b.addEventListener('click', function () { marks[k] = !marks[k]; b.setAttribute('aria-pressed', marks[k] ? 'true' : 'false'); report(); });
        buttons.push(b);
        row.appendChild(b);
      }
      table.appendChild(row);
    }
    function count() { return marks.filter(Boolean).length; }
    function report(extra) { say((extra ? extra + ' ' : '') + score(count(), 25, 'WebMarked') + (bingoLines(marks) ? '. ' + t('WebBingo') : '')); }
    root.appendChild(el('p', { className: 'card-number', text: t('WebCard', card.number) }));
    root.appendChild(el('p', { className: 'hint', text: t('WebBingoHint') }));
    root.appendChild(table);
    return {
      check: function () { report(bingoLines(marks) ? '' : t('WebNoLine')); },
      reset: function () {
        buttons.forEach(function (b, k) { marks[k] = k === 12 && !!data.freeSpace; b.setAttribute('aria-pressed', marks[k] ? 'true' : 'false'); });
        report();
      },
      solve: null,
      start: function () { report(); },
    };
  }

  function bingoCaller() {
    const calls = (data.calls || []).slice();
    let order = [], called = 0;
    const now = el('p', { className: 'now', 'aria-live': 'off' });
    const calledList = el('ol', { className: 'called', 'aria-label': t('WebCalled') });
    const id = nextId('card');
    const numberBox = el('input', { type: 'text', inputmode: 'numeric', id: id, autocomplete: 'off', className: 'number' });
    const result = el('p', { className: 'result' });
    const cards = data.cards || [];
    function shuffle() {
      order = calls.map(function (_, k) { return k; });
      for (let k = order.length - 1; k > 0; k--) { const j = Math.floor(Math.random() * (k + 1)); const t = order[k]; order[k] = order[j]; order[j] = t; }
      called = 0;
      calledList.textContent = '';
      now.textContent = '';
      result.textContent = '';
    }
    function report(extra) { say((extra ? extra + ' ' : '') + score(called, calls.length, 'WebCalledCount')); }
    function callNext() {
      if (called >= calls.length) { report(t('WebAllCalled')); return; }
      const c = calls[order[called]];
      called += 1;
      now.textContent = '';
      now.appendChild(marked(c.clue || c.word));
      calledList.appendChild(el('li', null, [marked(c.clue || c.word), c.clue ? ' (' : null, c.clue ? marked(c.word) : null, c.clue ? ')' : null]));
      report(t('WebCalledWord', plain(c.clue || c.word)));
    }
    function checkCard() {
      const n = Number(numberBox.value.trim());
      const card = cards.find(function (x) { return x.number === n; });
      if (!card) { result.textContent = t('WebNoCard', numberBox.value.trim()); report(result.textContent); return; }
      const words = new Set(order.slice(0, called).map(function (k) { return calls[k].word; }));
      const marks = [];
      for (let r = 0; r < 5; r++) for (let c = 0; c < 5; c++) marks.push((r * 5 + c === 12 && data.freeSpace) || words.has((card.cells[r] || [])[c]));
      result.textContent = bingoLines(marks) ? t('WebCardBingo', n) : t('WebCardNoBingo', n);
      report(result.textContent);
    }
    shuffle();
    root.appendChild(el('div', { className: 'caller' }, [
      el('h2', { text: t('WebNowCalled') }), now,
      el('div', { className: 'bar', role: 'group', 'aria-label': t('WebCaller') }, [
        el('button', { type: 'button', text: t('WebCallNext'), onclick: callNext }),
      ]),
      el('div', { className: 'answer-row' }, [el('label', { for: id, text: t('WebCardNumber') }), numberBox,
        el('button', { type: 'button', text: t('WebCheckCard'), onclick: checkCard })]), result,
      el('h2', { text: t('WebCalledSoFar') }), calledList,
    ]));
    return {
      check: null,
      reset: function () { shuffle(); report(t('WebCallingAgain')); },
      solve: null,
      start: function () { report(); },
    };
  }

  // ---- start ----

  const builders = {
    1: function () { return teacher ? bingoCaller() : bingoCard(); },
    2: crypto,
    3: function () { return typedList(false); },
    4: flash,
    6: function () { return typedList(true); },
    9: magic,
    10: matching,
    11: multipleChoice,
    13: wordSearch,
    14: wordSearch,
    15: wordSearch,
  };
  const build = builders[data.type];
  if (!build) {
    say(t('WebNoActivity'));
    return;
  }
  const game = build();
  const main = document.getElementById('lexi');
  // The teacher's page is the key: solved at once. The bingo caller is the
  // teacher's own game.
  const keyPage = teacher && data.type !== 1;
  if (keyPage) {
    game.start();
    if (game.solve) game.solve();
  } else {
    main.insertBefore(controls(game), statusBox);
    game.start();
  }
})();
