// Fills the score page template the way the game does and checks what its script makes of
// known game recordings. Run with: node --test scoreul.test.mjs
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import vm from "node:vm";

const dataDir = process.env.SALTMERE_DATA_DIR ??
  join(dirname(fileURLToPath(import.meta.url)), "..", "..", "gamedata");
const template = readFileSync(join(dataDir, "scoreul.tpl"), "latin1");

// --- An encoder of the game's recording, written from the format, not from the page. ---
class Recording {
  constructor(difficulty, startTime) {
    this.bits = [];
    this.put(1, 8).put(difficulty, 2).put(startTime, 32);
  }
  put(value, n) {
    for (let i = 0; i < n; i++) this.bits.push(Math.floor(value / 2 ** i) % 2);
    return this;
  }
  event(code) { return this.put(code, 8); }
  end(level, score, sunk) { return this.put(0, 8).put(level, 32).put(score >>> 0, 32).put(sunk, 32); }
  text() {
    const alphabet = ".-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    let out = this.bits.length.toString(16).toUpperCase().padStart(8, "0");
    for (let i = 0; i < this.bits.length; i += 6) {
      let v = 0;
      for (let j = 0; j < 6 && i + j < this.bits.length; j++) v |= this.bits[i + j] << j;
      out += alphabet[v];
    }
    return out;
  }
}

// The game's substitution: per line, the first "$DATA", else the first "$NAME".
function fillTemplate(name, data) {
  const value = name.replaceAll('"', "'");
  return template.split("\n").map((line) => {
    if (line.includes("$DATA")) return line.replace("$DATA", () => data);
    if (line.includes("$NAME")) return line.replace("$NAME", () => value);
    return line;
  }).join("\n");
}

function pageScript(page) {
  const m = page.match(/<script>([\s\S]*)<\/script>/);
  assert.ok(m, "the page has a script");
  return m[1];
}

// The page's decoding functions, with results copied out of the script's own realm.
function loadDecoder(page) {
  const context = { module: { exports: {} } };
  vm.runInNewContext(pageScript(page), context);
  const plain = (f) => (...args) => JSON.parse(JSON.stringify(f(...args)));
  const { decodeRecording, summaryRows, eventRows } = context.module.exports;
  return { decodeRecording: plain(decodeRecording), summaryRows: plain(summaryRows),
           eventRows: plain(eventRows) };
}

function inputValue(page, id) {
  const m = page.match(new RegExp(`id="${id}"[^>]*value="([^"]*)"`));
  assert.ok(m, `the page has the input ${id}`);
  return m[1];
}

// Just enough of a document for the page script to draw itself.
function renderPage(page) {
  const elements = {};
  const element = (id) => (elements[id] ??= {
    id, value: "", textContent: "", hidden: false, action: "", rows: [],
    insertRow() {
      const row = { cells: [], appendChild(c) { this.cells.push(c); },
                    insertCell() { const c = { textContent: "" }; this.cells.push(c); return c; } };
      this.rows.push(row);
      return row;
    },
  });
  element("name").value = inputValue(page, "name");
  element("data").value = inputValue(page, "data");
  element("submit").hidden = true;
  element("problem").hidden = true;
  const document = { getElementById: element, createElement: () => ({ textContent: "" }) };
  vm.runInNewContext(pageScript(page), { document });
  const table = (id) => element(id).rows.map((r) => r.cells.map((c) => c.textContent));
  return { elements, summary: table("summary"), events: table("events") };
}

const knownGame = new Recording(2, 1700000000)
  .event(4).event(4).event(1).event(3).event(5).event(8).event(6).event(7).event(1).event(8)
  .end(12, 4321, 57);

test("the template holds each placeholder alone on its own line, within the line limit", () => {
  const lines = template.split("\n");
  for (const placeholder of ["$NAME", "$DATA"]) {
    const holding = lines.filter((l) => l.includes(placeholder));
    assert.deepEqual(holding.map((l) => l.trim()), [placeholder]);
  }
  assert.ok(lines.every((l) => l.length <= 4095));
});

test("the high-score address sits in one marked place and is empty by default", () => {
  const places = template.match(/const HIGH_SCORE_ADDRESS = "[^"]*";/g);
  assert.deepEqual(places, ['const HIGH_SCORE_ADDRESS = "";']);
});

test("a known game decodes to its summary", () => {
  const page = fillTemplate("Anne Bonny", knownGame.text());
  const { decodeRecording, summaryRows, eventRows } = loadDecoder(page);
  const game = decodeRecording(inputValue(page, "data").trim());
  assert.deepEqual(summaryRows(game), [
    ["Difficulty", "Medium"], ["Game started", "2023-11-14 22:13 UTC"], ["Level reached", "12"],
    ["Score", "4321"], ["Ships sunk", "57"], ["Treasures found", "2"],
  ]);
  assert.deepEqual(eventRows(game).map(([, n]) => Number(n)), [2, 1, 2, 1, 1, 1, 2]);
});

test("the page decodes the recording text the game itself writes", (t) => {
  const sample = process.env.SALTMERE_RECORDING_SAMPLE;
  if (!sample) return t.skip("SALTMERE_RECORDING_SAMPLE names no program");
  const written = execFileSync(sample, { encoding: "latin1" }).trim();
  assert.equal(written, knownGame.text(), "the game and this test agree on the text form");
  const { decodeRecording, summaryRows } = loadDecoder(fillTemplate("x", written));
  assert.deepEqual(summaryRows(decodeRecording(written)).slice(2),
                   [["Level reached", "12"], ["Score", "4321"], ["Ships sunk", "57"],
                    ["Treasures found", "2"]]);
});

test("the rendered page shows the name and the figures, and offers sending only with an address", () => {
  const page = fillTemplate('Calico "Jack"', knownGame.text());
  const plain = renderPage(page);
  assert.equal(plain.elements.captain.textContent, "Calico 'Jack'");
  assert.deepEqual(plain.summary[4], ["Ships sunk", "57"]);
  assert.equal(plain.events.length, 7);
  assert.equal(plain.elements.submit.hidden, true);
  assert.equal(plain.elements.data.value, knownGame.text(), "the posted data is the bare text");

  const withAddress = renderPage(page.replace('HIGH_SCORE_ADDRESS = ""',
                                              'HIGH_SCORE_ADDRESS = "https://scores.example/saltmere"'));
  assert.equal(withAddress.elements.submit.hidden, false);
  assert.equal(withAddress.elements.upload.action, "https://scores.example/saltmere");
});

test("recordings the page must cope with", async (t) => {
  const unfinished = new Recording(1, 0).event(4).event(9).event(8);
  const cases = [
    { name: "empty text", text: "", error: /empty/ },
    { name: "three characters or fewer mean an empty record", text: "000", error: /empty/ },
    { name: "unreadable bit count", text: "00zz0012abc", error: /damaged/ },
    { name: "character outside the alphabet", text: knownGame.text().slice(0, 12) + "!" +
      knownGame.text().slice(13), error: /damaged/ },
    { name: "text shorter than its bit count", text: knownGame.text().slice(0, -3), error: /damaged/ },
    { name: "end record cut off", text: new Recording(3, 5).end(1, 1, 1).text()
      .replace(/^.{8}/, (n) => (parseInt(n, 16) - 40).toString(16).padStart(8, "0")), error: /cut off/ },
    { name: "game without its end record", text: unfinished.text(),
      expect: { finished: false, difficulty: 1, unknown: 1, treasures: 1 } },
    { name: "extra characters after the counted bits are ignored", text: knownGame.text() + "zz",
      expect: { finished: true, difficulty: 2, unknown: 0, treasures: 2 } },
  ];
  const { decodeRecording } = loadDecoder(fillTemplate("x", ""));
  for (const c of cases) {
    await t.test(c.name, () => {
      const game = decodeRecording(c.text);
      if (c.error) {
        assert.match(game.error ?? "", c.error);
        return;
      }
      assert.equal(game.error, undefined);
      assert.deepEqual({ finished: game.finished, difficulty: game.difficulty, unknown: game.unknown,
                         treasures: game.counts[8] }, c.expect);
    });
  }
});

test("a damaged record is reported on the page instead of figures", () => {
  const shown = renderPage(fillTemplate("Mary Read", "0000009A!!"));
  assert.equal(shown.elements.problem.hidden, false);
  assert.match(shown.elements.problem.textContent, /damaged/);
  assert.deepEqual(shown.summary, []);
  assert.equal(shown.elements.submit.hidden, true);
});
