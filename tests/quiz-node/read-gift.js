#!/usr/bin/env node
// Parses each GIFT file named on the command line with gift-pegjs and prints
// one JSON object: file name -> the parsed questions, or {"error": message}.
'use strict';
const fs = require('fs');
const gift = require('gift-pegjs');

const out = {};
for (const file of process.argv.slice(2)) {
  try {
    out[file] = gift.parse(fs.readFileSync(file, 'utf8'));
  } catch (e) {
    const where = e.location ? ` at line ${e.location.start.line}, column ${e.location.start.column}` : '';
    out[file] = { error: `${e.message}${where}` };
  }
}
process.stdout.write(JSON.stringify(out));
