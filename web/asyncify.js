#!/usr/bin/env node
// The functions ASYNCIFY has to instrument in a program of the browser build:
// those that can be on the stack while the game waits for the page (an input,
// a timer, a store of the saved games, a file still on its way), and no more.
//
//     node web/asyncify.js list PLAIN.wasm ADVISE.txt OUT.txt
//     node web/asyncify.js finish PLAIN.wasm ADVISE.txt FINAL.wasm
//
// PLAIN.wasm is the program linked with function names and nothing
// instrumented (ASYNCIFY_ONLY naming no function); ADVISE.txt what that link
// printed under ASYNCIFY_ADVISE, which names the imports that can unwind.
// Emscripten's own analysis takes every indirect call for one that can reach
// a wait, so that every function calling through a pointer or a virtual table
// (the C library's printf among them) is instrumented, its callers too: a
// third more code. Here an indirect call reaches only the table's functions
// of the call's own signature. Calls from the page into the program (events,
// exports) never wait, so they do not count.
//
// OUT.txt is the ASYNCIFY_ONLY list, one name a line. Binaryen's list reader
// counts brackets and splits at commas outside them, emscripten reads "." as
// a space, "*" is a wildcard (a pointer's "*" still matches itself), and a
// wildcard where the rest of some function's name ends makes Binaryen's
// matcher fail: a name it could not take whole is given as a prefix ending in
// "*" that it can. Such a prefix takes in a few functions more, which only
// costs their instrumentation.
//
// "finish" makes sure that every function of the final program (linked with
// the list and the functions' names) that can wait is instrumented, as the
// list holds only when the link optimised the code the same way as the plain
// one's before instrumenting it; then it takes the names out.
"use strict";
const fs = require("fs");
const {execFileSync} = require("child_process");

function disassemble(wasm) {
  return execFileSync("wasm-dis", [wasm], {maxBuffer: 1 << 30, encoding: "utf8"}).split("\n");
}

// A signature as Binaryen's text prints it: "(param i32 i32) (result i32)".
function signature(text) {
  const params = [...text.matchAll(/\(param(?: \$[^\s()]+)?((?: [a-z0-9]+)+)\)/g)].flatMap((m) => m[1].trim().split(" "));
  const results = [...text.matchAll(/\(result((?: [a-z0-9]+)+)\)/g)].flatMap((m) => m[1].trim().split(" "));
  return params.join(",") + "->" + results.join(",");
}

// The functions of the module, each with its signature, the functions it
// calls and the signatures it calls indirectly; and the table's functions.
function callGraph(lines) {
  const types = new Map(), funcs = new Map(), table = [];
  let cur = null;
  for (const line of lines) {
    let m;
    if ((m = /^ \(type (\$\S+) \(func(.*)\)\)$/.exec(line))) {
      types.set(m[1], signature(m[2]));
    } else if ((m = /^ \(import "[^"]*" "[^"]*" \(func (\$[^\s()]+)(.*)\)\)$/.exec(line))) {
      funcs.set(m[1], {sig: signature(m[2]), calls: new Set(), indirect: new Set(), imported: true});
      cur = null;
    } else if ((m = /^ \(func (\$[^\s()]+)(.*)$/.exec(line))) {
      cur = {sig: signature(m[2]), calls: new Set(), indirect: new Set(), imported: false};
      funcs.set(m[1], cur);
    } else if (/^ \(elem /.test(line)) {
      for (const f of line.matchAll(/ (\$[^\s()]+)/g)) table.push(f[1]);
      cur = null;
    } else if (/^ \(/.test(line)) {
      cur = null;
    } else if (cur) {
      for (const c of line.matchAll(/\((?:return_)?call (\$[^\s()]+)/g)) cur.calls.add(c[1]);
      for (const c of line.matchAll(/\((?:return_)?call_indirect (?:\$[^\s()]+ )?\(type (\$[^\s()]+)\)/g)) {
        if (!types.has(c[1])) throw new Error(`unknown type ${c[1]}`);
        cur.indirect.add(types.get(c[1]));
      }
      if (/\(call_ref|\(return_call_ref/.test(line)) throw new Error("call_ref is not analysed");
    }
  }
  return {funcs, table};
}

// Every function from which a chain of calls reaches one of the imports.
function waiting(graph, imports) {
  const bySig = new Map();
  for (const t of graph.table) {
    const f = graph.funcs.get(t);
    if (!f) continue;
    if (!bySig.has(f.sig)) bySig.set(f.sig, []);
    bySig.get(f.sig).push(t);
  }
  const found = new Set([...graph.funcs.keys()].filter((n) => graph.funcs.get(n).imported && imports.has(n.slice(1))));
  for (let more = true; more;) {
    more = false;
    for (const [name, f] of graph.funcs) {
      if (f.imported || found.has(name)) continue;
      if ([...f.calls].some((c) => found.has(c)) ||
          [...f.indirect].some((s) => (bySig.get(s) || []).some((t) => found.has(t)))) {
        found.add(name);
        more = true;
      }
    }
  }
  return [...found].filter((n) => !graph.funcs.get(n).imported);
}

// "$foo\28int\29" -> "foo(int)"
const readable = (name) => name.slice(1).replace(/\\([0-9a-f]{2})/g, (_, h) => String.fromCharCode(parseInt(h, 16)));

// The place after the last point before `end` where the brackets are closed.
function lastClosed(name, end) {
  let depth = 0, at = 0;
  for (let i = 0; i < end; ++i) {
    if (depth === 0) at = i;
    const c = name[i];
    if (c === "(" || c === "<") ++depth;
    else if (c === ")" || c === ">") --depth;
  }
  return depth === 0 ? end : at;
}

// Binaryen's wildcard match, which a "*" at the very end of what is left of
// a name makes read past it (std::out_of_range): that counts as a failure.
function wildcard(pattern, value) {
  for (let i = 0; i < pattern.length; ++i) {
    if (pattern[i] === "*") {
      if (wildcard(pattern.slice(i + 1), value.slice(i))) return true;
      if (value.length === 0) return false;
      if (i + 1 > value.length) throw new Error("past the end");
      return wildcard(pattern.slice(i), value.slice(i + 1));
    }
    if (i >= value.length || pattern[i] !== value[i]) return false;
  }
  return value.length === pattern.length;
}

// Whether Binaryen can match the pattern against every function's name.
function safe(pattern, names) {
  if (!pattern.includes("*")) return true;
  try {
    for (const n of names) wildcard(pattern, n);
    return true;
  } catch {
    return false;
  }
}

// The name as the lists can take it (a "*" of a pointer type stands for
// itself), or else a prefix of it with "*".
function listed(name, names) {
  let depth = 0, bad = -1;
  for (let i = 0; i < name.length && bad < 0; ++i) {
    const c = name[i];
    if (".#?".includes(c)) bad = i;
    else if (c === "(" || c === "<") ++depth;
    else if ((c === ")" || c === ">") && --depth < 0) bad = i;
  }
  if (bad < 0 && depth === 0 && safe(name, names)) return name;
  let prefix = name.slice(0, lastClosed(name, bad < 0 ? name.length : bad));
  while (prefix.length > 1 && (names.has(prefix) || prefix.includes("*") || !safe(prefix + "*", names)))
    prefix = prefix.slice(0, lastClosed(prefix, prefix.length - 1));
  if (prefix.length < 2) throw new Error(`no list entry for ${name}`);
  return prefix + "*";
}

// The defined functions that read the global ASYNCIFY keeps its state in,
// as instrumented code does.
function instrumented(lines) {
  let state = null, cur = null, inStop = false;
  const reads = new Map();
  for (const line of lines) {
    let m;
    if ((m = /^ \(func (\$[^\s()]+)/.exec(line))) {
      cur = m[1];
      reads.set(cur, new Set());
      inStop = cur === "$asyncify_stop_unwind";
    } else if (/^ \(/.test(line)) {
      cur = null;
    } else if (cur) {
      for (const g of line.matchAll(/\(global\.get (\$[^\s()]+)\)/g)) reads.get(cur).add(g[1]);
      if (inStop && !state && (m = /\(global\.set (\$[^\s()]+)/.exec(line))) state = m[1];
    }
  }
  if (!state) throw new Error("no asyncify_stop_unwind in the program");
  return new Set([...reads].filter(([, r]) => r.has(state)).map(([name]) => name));
}

function imports(advise) {
  const found = new Set();
  for (const l of fs.readFileSync(advise, "utf8").split("\n")) {
    const m = /^\[asyncify\] (\S+) is an import that can change the state/.exec(l);
    if (m) found.add(m[1]);
  }
  if (found.size === 0) throw new Error(`${advise} names no import that can unwind`);
  return found;
}

function list(plain, advise, out) {
  const waits = imports(advise);
  const graph = callGraph(disassemble(plain));
  const names = new Set([...graph.funcs.keys()].map(readable));
  let entries = [...new Set(waiting(graph, waits).map((n) => listed(readable(n), names)))].sort();
  // Binaryen takes a name itself first, then the first pattern that matches
  // (in this order), and warns of a pattern that never comes first: such a
  // pattern adds nothing.
  const exact = new Set(entries.filter((e) => !e.includes("*")));
  const first = new Set();
  for (const n of names) {
    if (exact.has(n)) continue;
    const p = entries.find((e) => e.includes("*") && wildcard(e, n));
    if (p) first.add(p);
  }
  entries = entries.filter((e) => exact.has(e) || first.has(e));
  fs.writeFileSync(out, entries.join("\n") + "\n");
  console.log(`asyncify: ${entries.length} list entries (waiting on ${[...waits].join(", ")})`);
}

// The final program, linked with its functions' names, has the plain one's
// functions (a link that optimised differently fails here), each that can
// wait instrumented; then its names go.
function finish(plain, advise, final) {
  const lines = disassemble(plain);
  const need = waiting(callGraph(lines), imports(advise));
  const finalLines = disassemble(final);
  const names = (l) => new Set(l.map((x) => /^ \(func (\$[^\s()]+)/.exec(x)).filter(Boolean).map((m) => m[1]));
  const a = names(lines), b = names(finalLines);
  const other = [...a].filter((n) => !b.has(n)).concat([...b].filter((n) => !a.has(n)));
  if (other.length) throw new Error(`${final} and the plain link differ in ${other.length} functions: its list does not fit`);
  const done = instrumented(finalLines);
  const missing = need.filter((n) => !done.has(n)).map(readable);
  if (missing.length) throw new Error(`${final}: not instrumented, though they can wait: ${missing.join("; ")}`);
  console.log(`asyncify: ${need.length} of ${a.size} functions can wait and are instrumented ` +
              `(${done.size - need.length} more by the list's prefixes and ASYNCIFY's own)`);
  execFileSync("wasm-opt", [final, "--mvp-features", "--enable-bulk-memory", "--strip-debug", "-o", final]);
}

const [command, ...args] = process.argv.slice(2);
try {
  if (command === "list" && args.length === 3) list(...args);
  else if (command === "finish" && args.length === 3) finish(...args);
  else throw new Error("usage: asyncify.js list PLAIN.wasm ADVISE.txt OUT.txt | finish PLAIN.wasm ADVISE.txt FINAL.wasm");
} catch (e) {
  console.error(`asyncify.js: ${e.message}`);
  process.exit(1);
}
