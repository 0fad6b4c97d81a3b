<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="windows-1252">
<title>Saltmere - your game</title>
<style>
  body { background: #0d2a3a; color: #f3e6c0; font-family: Georgia, serif; margin: 0; }
  main { max-width: 34em; margin: 2em auto; padding: 1.5em 2em; background: #163d52;
         border: 3px solid #b8862b; border-radius: 10px; }
  h1 { color: #f3b44d; margin-top: 0; }
  table { border-collapse: collapse; width: 100%; }
  th { text-align: left; font-weight: normal; color: #d9c48f; padding: 0.2em 0; }
  td { text-align: right; padding: 0.2em 0; }
  .problem { color: #ff9b7a; }
  button { font: inherit; background: #b8862b; color: #0d2a3a; border: 0; border-radius: 5px;
           padding: 0.4em 1.2em; cursor: pointer; }
</style>
</head>
<body>
<main>
<h1>Saltmere</h1>
<p>Captain <strong id="captain"></strong>, here is the log of your voyage.</p>
<p id="problem" class="problem" hidden></p>
<table id="summary"></table>
<h2>Events</h2>
<table id="events"></table>
<form id="upload" method="post" accept-charset="windows-1252">
<input type="hidden" id="name" name="name" value="
$NAME
">
<input type="hidden" id="data" name="data" value="
$DATA
">
<p><button type="submit" id="submit" hidden>Send to the high-score list</button></p>
</form>
</main>
<script>
// ===== High-score list: put the address that receives the form here. =====
// While it is empty the page only shows the game and offers no sending.
const HIGH_SCORE_ADDRESS = "";
// ==========================================================================

const ALPHABET = ".-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
const DIFFICULTIES = ["", "Easy", "Medium", "Hard"];
const EVENTS = [
  [1, "Ships sunk in collisions"],
  [3, "Ships wrecked on islands or wrecks"],
  [4, "Pirates sunk by your cannon"],
  [5, "Crimson pirates sunk by your cannon"],
  [6, "Buccaneers sunk by your cannon"],
  [7, "Ghost ships sunk by your cannon"],
  [8, "Treasures found"],
];

// The recording text: eight hex digits giving the bit count, then six bits per character,
// each group's first bit in its lowest place. Returns the bits, or a reason it cannot.
function textToBits(text) {
  text = text.trim();
  if (text.length <= 3) return { bits: [] };
  if (!/^[0-9A-Fa-f]{8}$/.test(text.slice(0, 8))) return { error: "its length is unreadable" };
  const count = parseInt(text.slice(0, 8), 16);
  const bits = [];
  for (const ch of text.slice(8)) {
    const value = ALPHABET.indexOf(ch);
    if (value < 0) return { error: "it holds a character outside its alphabet" };
    for (let i = 0; i < 6 && bits.length < count; i++) bits.push((value >> i) & 1);
    if (bits.length === count) break;
  }
  if (bits.length < count) return { error: "it is shorter than it says" };
  return { bits };
}

function bitReader(bits) {
  let at = 0;
  return {
    left: () => bits.length - at,
    read(n) {  // n bits, least significant first; null past the end
      if (bits.length - at < n) return null;
      let value = 0;
      for (let i = 0; i < n; i++) value += bits[at++] * 2 ** i;
      return value;
    },
  };
}

const asInt32 = (v) => (v === null ? null : v | 0);

// The game's summary from its recording: a start marker 1, the difficulty (2 bits), the start
// time (32 bits), one byte per event, then 0 and the level, score and ships sunk (32 bits each).
function decodeRecording(text) {
  const { bits, error } = textToBits(text);
  if (error) return { error: "The game record is damaged: " + error + "." };
  const r = bitReader(bits);
  if (r.read(8) !== 1) return { error: "The game record is empty or of an unknown kind." };
  const difficulty = r.read(2);
  const started = r.read(32);
  if (started === null) return { error: "The game record is damaged: it ends early." };
  const counts = {};
  for (const [code] of EVENTS) counts[code] = 0;
  let unknown = 0;
  for (;;) {
    const code = r.read(8);
    if (code === null) return { difficulty, started, counts, unknown, finished: false };
    if (code === 0) break;
    if (code in counts) counts[code]++;
    else unknown++;
  }
  const level = asInt32(r.read(32));
  const score = asInt32(r.read(32));
  const sunk = asInt32(r.read(32));
  if (sunk === null) return { error: "The game record is damaged: its final tally is cut off." };
  return { difficulty, started, counts, unknown, finished: true, level, score, sunk };
}

function formatDate(seconds) {
  const d = new Date(seconds * 1000);
  const two = (n) => String(n).padStart(2, "0");
  return `${d.getUTCFullYear()}-${two(d.getUTCMonth() + 1)}-${two(d.getUTCDate())} ` +
         `${two(d.getUTCHours())}:${two(d.getUTCMinutes())} UTC`;
}

// Label/value rows for the page; kept apart from the page so the decoding can be checked alone.
function summaryRows(game) {
  const rows = [
    ["Difficulty", DIFFICULTIES[game.difficulty] || String(game.difficulty)],
    ["Game started", formatDate(game.started)],
  ];
  if (game.finished) {
    rows.push(["Level reached", String(game.level)], ["Score", String(game.score)],
              ["Ships sunk", String(game.sunk)]);
  }
  rows.push(["Treasures found", String(game.counts[8])]);
  return rows;
}

function eventRows(game) {
  const rows = EVENTS.map(([code, label]) => [label, String(game.counts[code])]);
  if (game.unknown) rows.push(["Events of unknown kind", String(game.unknown)]);
  return rows;
}

function fillTable(table, rows) {
  for (const [label, value] of rows) {
    const tr = table.insertRow();
    const th = document.createElement("th");
    th.textContent = label;
    tr.appendChild(th);
    tr.insertCell().textContent = value;
  }
}

function showPage() {
  const name = document.getElementById("name");
  const data = document.getElementById("data");
  name.value = name.value.trim();
  data.value = data.value.trim();
  document.getElementById("captain").textContent = name.value || "Nameless";
  const game = decodeRecording(data.value);
  const problem = document.getElementById("problem");
  if (game.error) {
    problem.textContent = game.error;
    problem.hidden = false;
    return;
  }
  if (!game.finished) {
    problem.textContent = "This game was not finished.";
    problem.hidden = false;
  }
  fillTable(document.getElementById("summary"), summaryRows(game));
  fillTable(document.getElementById("events"), eventRows(game));
  if (HIGH_SCORE_ADDRESS !== "" && game.finished) {
    document.getElementById("upload").action = HIGH_SCORE_ADDRESS;
    document.getElementById("submit").hidden = false;
  }
}

if (typeof document !== "undefined") showPage();
if (typeof module !== "undefined") module.exports = { decodeRecording, summaryRows, eventRows };
</script>
</body>
</html>
