// The playground page: the editor, the in-page compiler and assembler, the
// assembly, token and console views, and the DOS screen.
import { EditorSelection, EditorState, StateEffect, StateField } from "@codemirror/state";
import { Decoration, EditorView, keymap, lineNumbers, highlightActiveLineGutter } from "@codemirror/view";
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import { defaultHighlightStyle, syntaxHighlighting } from "@codemirror/language";
import { lintGutter, setDiagnostics } from "@codemirror/lint";
import examples from "virtual:examples";
import { Assembler, Compiler, assemblyLinesBySourceLine, instantiate } from "./toolchain.mjs";
import { decodeCp866, encodeCp866, firstCharWithoutCp866 } from "./cp866.mjs";
import { describeDiagnostic, parseDiagnostic, parsePlace } from "./messages.mjs";
import { checkFailureOnScreen } from "./checks.mjs";
import CHECK_TABLE from "virtual:checks";
import { advise, prepareSource, typedOffset } from "./hints.mjs";
import { KEYWORDS, teachingHighlight, teachingLanguage } from "./language.mjs";
import { DosRun } from "./runner.mjs";
import { VirtualRows } from "./virtual-rows.mjs";
import { tokensBySourceLine } from "./tokens.mjs";
import { indentOnEnter, provisionalIndent, removeProvisionalIndent } from "./indent.mjs";
import * as storage from "./storage.mjs";

const $ = (id) => document.getElementById(id);

// Colours of the line under the cursor and of its assembly; one per line
// number in turn, so that neighbouring lines differ.
const MARK_COLOURS = ["#fff2a8", "#c8f0c8", "#cfe3ff", "#ffd6e7", "#e3d7ff", "#ffe0c2"];
const colourOf = (line) => MARK_COLOURS[line % MARK_COLOURS.length];
const SAVE_DELAY_MS = 300;

const state = {
  compilers: {},
  assembler: null,
  result: null,          // the last compilation's results
  compiledText: null,    // the editor text it compiled
  compiledDoc: null,     // the editor's document it compiled (compared by identity)
  diagnostic: null,      // its diagnostic ({ line, message, ... }) or null
  diagnosticAt: 0,       // where its mark starts, from the start of its line
  bySourceLine: new Map(),
  tokenLines: [],
  run: null,
  exe: null,
  runEnded: false,
  runChecked: false,     // whether the program running was compiled with checks
  slot: storage.OWN,     // which program the editor holds (see storage.mjs)
  fileName: null,        // the name of the .pas file opened, if any
};

// --- The editor -------------------------------------------------------------

// The source lines that have code in the last compilation's assembly; none
// once the text changes. The line under the cursor gets its colour when it is
// one of them.
const setCompiledLines = StateEffect.define();
const compiledLinesField = StateField.define({
  create: () => new Set(),
  update(lines, transaction) {
    for (const effect of transaction.effects) if (effect.is(setCompiledLines)) return effect.value;
    return transaction.docChanged ? new Set() : lines;
  },
});

function cursorLine(editorState) {
  return editorState.doc.lineAt(editorState.selection.main.head).number;
}

const markedLineField = StateField.define({
  create: () => Decoration.none,
  update(decorations, transaction) {
    const editorState = transaction.state;
    const line = cursorLine(editorState);
    if (!editorState.field(compiledLinesField).has(line)) return Decoration.none;
    const mark = Decoration.line({ attributes: { style: `background-color: ${colourOf(line)}` } });
    return Decoration.set([mark.range(editorState.doc.line(line).from)]);
  },
  provide: (field) => EditorView.decorations.from(field),
});

let saveTimer = null;

const editor = new EditorView({
  parent: $("editor"),
  state: EditorState.create({
    doc: "",
    extensions: [
      // TABs shown to stops of 8, as the compiler's columns count them.
      EditorState.tabSize.of(8),
      lineNumbers(),
      highlightActiveLineGutter(),
      history(),
      lintGutter(),
      compiledLinesField,
      markedLineField,
      teachingLanguage,
      syntaxHighlighting(teachingHighlight),
      syntaxHighlighting(defaultHighlightStyle),
      provisionalIndent,
      keymap.of([
        { key: "Enter", run: indentOnEnter },
        { key: "Backspace", run: removeProvisionalIndent },
        ...defaultKeymap,
        ...historyKeymap,
      ]),
      EditorView.updateListener.of((update) => {
        if (update.selectionSet || update.docChanged || update.transactions.length) {
          showCodeOfCursorLine();
        }
        if (update.docChanged) scheduleSave();
      }),
      EditorView.contentAttributes.of({ "aria-label": "Program source" }),
    ],
  }),
});

// The source as a DOS editor saves it: CP866, each line ended by CR LF (the
// compiler counts lines by their carriage returns).
function sourceBytes(text) {
  return encodeCp866(text.split("\n").join("\r\n"));
}

function setEditorText(text) {
  editor.dispatch({
    changes: { from: 0, to: editor.state.doc.length, insert: text.replace(/\r\n?/g, "\n") },
    selection: { anchor: 0 },
    scrollIntoView: true,
  });
}

function editorLine(number) {
  const doc = editor.state.doc;
  return doc.line(Math.min(Math.max(number, 1), doc.lines));
}

// Moves the cursor to a line (and that far into it) and shows it in the
// middle of the editor.
function goToLine(number, offset = 0) {
  const line = editorLine(number);
  const at = line.from + Math.min(offset, line.length);
  editor.dispatch({
    selection: EditorSelection.cursor(at),
    effects: EditorView.scrollIntoView(at, { y: "center" }),
  });
  editor.focus();
}

const goToDiagnostic = () => state.diagnostic && goToLine(state.diagnostic.line, state.diagnosticAt);

// --- Views of the results ---------------------------------------------------

let assemblyLines = [];
const assemblyView = new VirtualRows($("assembly"), (div, i) => {
  div.dataset.number = String(i + 1);
  div.textContent = assemblyLines[i] || " ";
});

const TOKEN_CLASSES = { "reserved word": "keyword", "line end": "line-end", delimiter: "delimiter",
                        identifier: "identifier", number: "number", literal: "literal" };
const tokenView = new VirtualRows($("tokens-table"), (div, i) => {
  const { line, records } = state.tokenLines[i];
  div.dataset.number = String(line);
  for (const { record, kind, text } of records) {
    const span = document.createElement("span");
    span.className = `token ${TOKEN_CLASSES[kind] ?? ""}`;
    span.title = kind;
    const code = document.createElement("span");
    code.className = "record";
    code.textContent = record;
    span.append(code);
    if (text) {
      const shown = document.createElement("span");
      shown.className = "text";
      shown.textContent = kind === "literal" ? `"${text.replace(/\r?\n/g, "⏎")}"` : text;
      span.append(shown);
    }
    div.append(span);
  }
});

function splitLines(text) {
  const lines = text.split(/\r?\n/);
  if (lines.length > 1 && lines[lines.length - 1] === "") lines.pop();
  return lines;
}

function showResults(result, text) {
  assemblyLines = result ? splitLines(decodeCp866(result.assembly)) : [];
  if (assemblyLines.length === 1 && assemblyLines[0] === "") assemblyLines = [];
  assemblyView.setCount(assemblyLines.length);
  state.tokenLines = result ? tokensBySourceLine(result.tokens, text, KEYWORDS) : [];
  tokenView.setCount(state.tokenLines.length);
  $("tokens-bytes").textContent = result ? decodeCp866(result.tokens) : "";
  $("console-text").textContent = result
    ? decodeCp866(result.console) + new TextDecoder().decode(result.errors) : "";
}

// The assembly and the tokens of the source line under the cursor get its
// colour, scrolled into view.
function showCodeOfCursorLine() {
  const line = cursorLine(editor.state);
  const compiled = editor.state.field(compiledLinesField).has(line);
  assemblyView.mark(compiled ? state.bySourceLine.get(line) ?? [] : [], colourOf(line));
  const tokenRow = line <= state.tokenLines.length ? line - 1 : -1;  // a row per line from 1
  const inStep = editor.state.doc === state.compiledDoc;
  tokenView.mark(inStep && tokenRow >= 0 ? [[tokenRow, tokenRow + 1]] : [], colourOf(line));
}

function selectTab(name) {
  for (const tab of document.querySelectorAll("[role=tab]")) {
    const selected = tab.dataset.view === name;
    tab.setAttribute("aria-selected", String(selected));
    tab.tabIndex = selected ? 0 : -1;
    $(tab.dataset.view).hidden = !selected;
  }
  assemblyView.render(true);
  tokenView.render(true);
}

function setStatus(text, kind = "") {
  const status = $("status");
  status.textContent = text;
  status.title = text;
  status.className = kind;
}

// --- Compile and run --------------------------------------------------------

// How the page names a character: itself in quotes, or its code point when
// it cannot be seen (a blank, a control or formatting character, a mark).
function nameOfCharacter(char) {
  const code = `U+${char.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")}`;
  return /^[\p{Z}\p{C}\p{M}]$/u.test(char) ? `${code} (an invisible character)` : `"${char}"`;
}

// A source with a character that CP866 lacks is not compiled: the page names
// the character and its line, as scripts/run does.
function refuseUnencodable(text, lacking) {
  state.result = { exitCode: 2, checked: $("checked").checked };
  state.compiledText = text;
  state.compiledDoc = editor.state.doc;
  state.exe = null;
  state.bySourceLine = new Map();
  showResults(null, text);
  const message = `${nameOfCharacter(lacking.char)} has no form in code page 866; nothing compiled`;
  showDiagnostic({ line: lacking.line, message, english: null, cause: null });
  setStatus(`Line ${lacking.line}: ${message}`, "error");
  editor.dispatch({ effects: setCompiledLines.of(new Set()) });
  return state.result;
}

// The editor's text goes to the compiler as scripts/run passes a file: TABs
// expanded to stops of 8 and a byte-order mark dropped (prepareSource), so
// that the compiler's columns are the ones the student sees.
function compile() {
  const width = $("width").value;
  const compiler = state.compilers[width];
  const text = editor.state.doc.toString();
  const ready = prepareSource(text);
  const lacking = firstCharWithoutCp866(ready);
  if (lacking) return refuseUnencodable(text, lacking);
  const checked = $("checked").checked;
  const result = compiler.compile({ name: "PROGRAM.PAS", source: sourceBytes(ready), checked });
  result.checked = checked;
  state.result = result;
  state.compiledText = text;
  state.compiledDoc = editor.state.doc;
  state.exe = null;
  state.bySourceLine = assemblyLinesBySourceLine(result.marks, result.assembly);
  showResults(result, ready);
  const consoleText = $("console-text").textContent;
  const diagnostic = result.exitCode === 1 ? parseDiagnostic(consoleText, parsePlace(result.place)) : null;
  if (diagnostic?.found) {
    diagnostic.hint = advise({ ...diagnostic, lines: ready.split("\n") });
  }
  showDiagnostic(diagnostic);
  if (result.exitCode === 0) {
    const how = checked ? `${width}, checked` : width;
    setStatus(`Compiled with ${how}: ${result.assembly.length} bytes of assembly.`, "ok");
  } else if (diagnostic) {
    setStatus(describeDiagnostic(diagnostic), "error");
  } else {
    setStatus(`The compiler ended with exit code ${result.exitCode}.`, "error");
    selectTab("console");
  }
  editor.dispatch({ effects: setCompiledLines.of(new Set(state.bySourceLine.keys())) });
  showCodeOfCursorLine();
  return result;
}

// Where the diagnostic's mark goes in the editor: the token found, found
// in the line as typed (its TABs unexpanded, a byte-order mark skipped),
// else the whole line.
function diagnosticRange(diagnostic) {
  const line = editorLine(diagnostic.line);
  const { found } = diagnostic;
  if (!found || line.number !== diagnostic.line) return { from: line.from, to: line.to };
  const mark = line.number === 1 && line.text.startsWith("\ufeff") ? 1 : 0;
  const typed = line.text.slice(mark);
  const from = line.from + mark + typedOffset(typed, found.column);
  const to = line.from + mark + typedOffset(typed, found.column + found.text.length);
  return { from, to };
}

// A line of advice, its `code` parts set as code.
function adviceLine(className, label, text) {
  const div = document.createElement("div");
  div.className = className;
  div.append(label);
  text.split("`").forEach((part, i) => {
    if (i % 2 === 0) {
      div.append(part);
    } else {
      const code = document.createElement("code");
      code.textContent = part;
      div.append(code);
    }
  });
  return div;
}

// The diagnostic under the editor with one line of advice: the hint for
// this mistake, else the guide's usual cause of the message.
function showDiagnostic(diagnostic) {
  state.diagnostic = diagnostic;
  const diagnostics = [];
  const box = $("diagnostic");
  box.replaceChildren();
  let range = null;
  if (diagnostic) {
    range = diagnosticRange(diagnostic);
    state.diagnosticAt = range.from - editorLine(diagnostic.line).from;
    const message = describeDiagnostic(diagnostic);
    const advice = diagnostic.hint ?? null;
    diagnostics.push({ ...range, severity: "error", message: advice ? `${message}\nHint: ${advice}` : message });
    const jump = document.createElement("button");
    jump.className = "goto";
    jump.title = "Go to the mistake (F8)";
    jump.textContent = message;
    jump.addEventListener("click", goToDiagnostic);
    box.append(jump);
    if (advice) box.append(adviceLine("hint", "Hint: ", advice));
    else if (diagnostic.cause) box.append(adviceLine("cause", "Usual cause: ", `${diagnostic.cause}.`));
  }
  editor.dispatch(setDiagnostics(editor.state, diagnostics));
  if (range) editor.dispatch({ effects: EditorView.scrollIntoView(range.from, { y: "center" }) });
}

function compiledIsCurrent() {
  return state.result && editor.state.doc === state.compiledDoc && state.result.checked === $("checked").checked;
}


function assembleProgram() {
  if (!compiledIsCurrent()) compile();
  if (state.result.exitCode !== 0) return null;
  if (!state.exe) {
    const assembled = state.assembler.assemble(state.result.assembly);
    if (!assembled.ok) {
      setStatus("dosasm refused the program: " + assembled.messages, "error");
      return null;
    }
    state.exe = assembled.exe;
  }
  return state.exe;
}

// The final text screen as lines of text, as dosrun --screen prints it:
// trailing blanks cut, and the blank rows after the last written one left out.
function screenText(screen) {
  const lines = screen.rows.map((row) => decodeCp866(row.map((b) => (b === 0 ? 32 : b))).trimEnd());
  while (lines.length > 0 && lines[lines.length - 1] === "") lines.pop();
  return lines;
}

// A run stopped by a failed check: its meaning beside the DOS screen, and
// the line marked in the editor as a diagnostic is.
function showCheckFailure(failure) {
  const box = $("check-failure");
  box.replaceChildren(adviceLine("meaning", `Stopped by a failed check (exit code ${failure.exitCode}): `,
                                 `${failure.meaning}.`));
  const jump = document.createElement("button");
  jump.textContent = `Go to line ${failure.line}`;
  jump.title = "Go to the line (F8)";
  jump.addEventListener("click", goToDiagnostic);
  box.append(" ", jump);
  box.hidden = false;
  const english = failure.meaning.replaceAll("`", "");
  showDiagnostic({ line: failure.line, message: failure.message, english, cause: null });
  setStatus(`The program stopped on line ${failure.line}: ${failure.message} (${english}).`, "error");
}

async function runProgram() {
  const exe = assembleProgram();
  if (!exe) return;
  await stopProgram();
  state.runEnded = false;
  state.runChecked = state.result.checked;
  $("check-failure").hidden = true;
  setStatus("Starting DOS…");
  $("stop").disabled = false;
  $("ended").hidden = true;
  $("screen-copy").hidden = true;
  $("screen-text").textContent = "";
  const run = new DosRun($("screen"), exe, {
    onReady: () => {
      if (state.run !== run) return;
      setStatus("Running: keys typed on the DOS screen go to the program; Shift+Tab leaves it, Ctrl+F2 stops it.", "ok");
      run.focus();
    },
    onEnd: (screen) => {
      if (state.run !== run) return;
      state.runEnded = true;
      $("stop").disabled = true;
      setStatus("The program has ended.", "ok");
      $("ended").hidden = false;
      const lines = screen.graphics ? [] : screenText(screen);
      $("screen-text").textContent = screen.graphics ? "The program ended on the graphics screen." : lines.join("\n");
      $("screen-copy").hidden = false;
      const failure = state.runChecked ? checkFailureOnScreen(lines, CHECK_TABLE) : null;
      if (failure) showCheckFailure(failure);
    },
  });
  state.run = run;
}

async function stopProgram() {
  const run = state.run;
  state.run = null;
  $("stop").disabled = true;
  if (!run) return;
  await run.stop();
  if (!state.runEnded) setStatus("Stopped.");
  $("screen").replaceChildren(placeholder("Stopped. Run starts the program again."));
}

function placeholder(text) {
  const p = document.createElement("p");
  p.className = "placeholder";
  p.textContent = text;
  return p;
}

// --- Keys -------------------------------------------------------------------

// The page's shortcuts, wherever the focus is (the DOS screen too).
const SHORTCUTS = [
  { test: (e) => e.key === "Enter" && (e.ctrlKey || e.metaKey), run: () => compile() },
  { test: (e) => e.key === "F9" && !e.ctrlKey, run: () => runProgram() },
  { test: (e) => e.key === "F2" && e.ctrlKey, run: () => stopProgram() },
  { test: (e) => e.key === "F8", run: goToDiagnostic },
];

// js-dos takes every key pressed anywhere in the window: only the keys
// pressed on the DOS screen go on to it, and Shift+Tab there still moves the
// focus back to the page. A character typed there goes to the program as
// its CP866 byte, whatever the keyboard layout (see DosRun.typeCharacter).
function handleKeys() {
  window.addEventListener("keydown", (event) => {
    const shortcut = SHORTCUTS.find((s) => s.test(event));
    if (!shortcut) return;
    event.preventDefault();
    event.stopPropagation();
    shortcut.run();
  }, true);
  for (const type of ["keydown", "keyup"]) {
    document.addEventListener(type, (event) => {
      if (!$("screen").contains(event.target)) event.stopPropagation();
    });
  }
  const taken = new Set();  // keys whose presses went to the program as characters
  $("screen").addEventListener("keydown", (event) => {
    if (event.key === "Tab" && event.shiftKey) {
      event.stopPropagation();
      return;
    }
    const character = [...event.key].length === 1 && !event.ctrlKey && !event.altKey && !event.metaKey;
    if (!character || !state.run?.ci) return;
    // A character the code page lacks reaches the program as nothing.
    if (!state.run.typeCharacter(event.key)) {
      setStatus(`${nameOfCharacter(event.key)} has no form in code page 866: the program does not get it.`, "error");
    }
    taken.add(event.code);
    event.preventDefault();
    event.stopPropagation();
  }, true);
  $("screen").addEventListener("keyup", (event) => {
    if (taken.delete(event.code)) event.stopPropagation();
  }, true);
}

// --- Programs kept in the browser -------------------------------------------

const exampleByName = new Map(examples.map((e) => [e.name, e]));
const originalText = (slot) => {
  const name = slot.startsWith("example:") ? slot.slice(8) : null;
  return name && exampleByName.has(name) ? exampleByName.get(name).text.replace(/\r\n?/g, "\n") : null;
};

function scheduleSave() {
  clearTimeout(saveTimer);
  saveTimer = setTimeout(saveNow, SAVE_DELAY_MS);
  updateResetButton();
}

function saveNow() {
  clearTimeout(saveTimer);
  saveTimer = null;
  const text = editor.state.doc.toString();
  if (text === originalText(state.slot)) storage.forgetText(state.slot);
  else if (!storage.saveText(state.slot, text)) setStatus("The browser's storage is full: this text is not kept.", "error");
}

function updateResetButton() {
  const original = originalText(state.slot);
  $("reset").disabled = original === null || original === editor.state.doc.toString();
}

// Opens a slot: its kept text, or the example's own.
function openSlot(slot) {
  if (saveTimer) saveNow();
  state.slot = slot;
  storage.saveSetting("slot", slot);
  $("example").value = slot;
  setEditorText(storage.loadText(slot) ?? originalText(slot) ?? "");
  updateResetButton();
}

function resetExample() {
  const original = originalText(state.slot);
  if (original === null) return;
  if (original !== editor.state.doc.toString() &&
      !window.confirm("Put the example's original text back? Your changes to it are lost.")) return;
  storage.forgetText(state.slot);
  setEditorText(original);
  updateResetButton();
}

// Puts a text into the student's own program, asking first when that
// program holds other text.
function replaceOwnProgram(text, what) {
  if (saveTimer) saveNow();
  const own = storage.loadText(storage.OWN) ?? "";
  if (own.trim() !== "" && own !== text &&
      !window.confirm(`Replace your own program with ${what}? Its text is lost.`)) return false;
  storage.saveText(storage.OWN, text);
  openSlot(storage.OWN);
  return true;
}

function decodeFile(bytes) {
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(bytes).replace(/^\ufeff/, "");
  } catch {
    return decodeCp866(bytes);  // a file saved by a DOS editor
  }
}

async function openFile(file) {
  const text = decodeFile(new Uint8Array(await file.arrayBuffer()));
  if (replaceOwnProgram(text, file.name)) {
    state.fileName = file.name;
    setStatus(`Opened ${file.name} as your own program.`, "ok");
  }
}

function download(name, bytes, type = "application/octet-stream") {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function sourceFileName() {
  if (state.slot.startsWith("example:")) return state.slot.slice(8);
  return state.fileName ?? "program.pas";
}

function downloadResult(what) {
  if (what === "exe") {
    const exe = assembleProgram();
    if (exe) download(sourceFileName().replace(/\.[^.]*$/, "").toUpperCase().slice(0, 8) + ".EXE", exe);
    return;
  }
  if (!compiledIsCurrent()) compile();
  const [name, bytes] = what === "asm" ? ["ExitAsm.asm", state.result.assembly] : ["Exit.txt", state.result.tokens];
  if (!bytes?.length) {
    setStatus(`The compiler wrote nothing into ${name} this time, so there is nothing to download.`, "error");
    return;
  }
  download(name, bytes, "text/plain");
}

async function shareLink() {
  const link = location.href.replace(/#.*$/, "") + await storage.shareFragment(editor.state.doc.toString());
  $("share-link").value = link;
  let note = "";
  try {
    await navigator.clipboard.writeText(link);
    note = "Copied to the clipboard.";
  } catch {
    note = "Select it and copy it (Ctrl+C).";
  }
  $("share-note").textContent = `${note} ${link.length} characters.`;
  $("share-dialog").showModal();
  $("share-link").select();
}

async function openSharedLink() {
  const text = await storage.sharedText(location.hash);
  if (text === null) return false;
  window.history.replaceState(null, "", location.href.replace(/#.*$/, ""));
  if (replaceOwnProgram(text, "the shared program")) setStatus("Opened the shared program as your own program.", "ok");
  return true;
}

// --- Panes ------------------------------------------------------------------

const PANES = ["--source", "--output", "--dos"];
const MIN_SHARE = 8;

function paneShares() {
  const saved = (storage.loadSetting("panes") ?? "").split(",").map(Number);
  return saved.length === 3 && saved.every((n) => n >= MIN_SHARE) ? saved : [35, 31, 34];
}

function setPaneShares(shares) {
  PANES.forEach((name, i) => $("panes").style.setProperty(name, `${shares[i]}fr`));
  for (const splitter of document.querySelectorAll(".splitter")) {
    const which = Number(splitter.dataset.splitter);
    const share = shares.slice(0, which + 1).reduce((a, b) => a + b, 0);
    splitter.setAttribute("aria-valuenow", String(Math.round(share)));
  }
  storage.saveSetting("panes", shares.map((n) => n.toFixed(1)).join(","));
  assemblyView.schedule();
  tokenView.schedule();
}

// Splitter "which" moves the border between pane "which" and the next one,
// by dragging or with the arrow keys.
function makeSplitter(splitter) {
  const which = Number(splitter.dataset.splitter);
  const panes = [...document.querySelectorAll("#panes > section")];
  const move = (deltaPx) => {
    const widths = panes.map((p) => p.getBoundingClientRect().width);
    const total = widths.reduce((a, b) => a + b, 0);
    const shares = widths.map((w) => (100 * w) / total);
    const pair = shares[which] + shares[which + 1];
    const first = Math.min(Math.max(shares[which] + (100 * deltaPx) / total, MIN_SHARE), pair - MIN_SHARE);
    shares[which] = first;
    shares[which + 1] = pair - first;
    setPaneShares(shares);
  };
  splitter.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    splitter.setPointerCapture(event.pointerId);
    splitter.classList.add("dragging");
    let x = event.clientX;
    const onMove = (e) => {
      move(e.clientX - x);
      x = e.clientX;
    };
    const onUp = () => {
      splitter.classList.remove("dragging");
      splitter.removeEventListener("pointermove", onMove);
      splitter.removeEventListener("pointerup", onUp);
    };
    splitter.addEventListener("pointermove", onMove);
    splitter.addEventListener("pointerup", onUp);
  });
  splitter.addEventListener("keydown", (event) => {
    const step = { ArrowLeft: -24, ArrowRight: 24 }[event.key];
    if (!step) return;
    event.preventDefault();
    move(step);
  });
}

// --- Start-up ---------------------------------------------------------------

function setUpControls() {
  const select = $("example");
  select.add(new Option("Your own program", storage.OWN));
  for (const example of examples) select.add(new Option(example.name, storage.exampleSlot(example.name)));
  select.addEventListener("change", () => {
    const left = state.slot;
    const kept = originalText(left) !== null && editor.state.doc.toString() !== originalText(left);
    openSlot(select.value);
    if (state.slot !== storage.OWN) state.fileName = null;
    const note = kept ? ` Your changes to ${left.slice(8)} are kept in this browser.` : "";
    if (editor.state.doc.toString().trim() === "") {
      state.result = null;
      showResults(null, "");
      showDiagnostic(null);
      setStatus(`Your own program is empty: write one here, or open a .pas file.${note}`, "ok");
      return;
    }
    const result = compile();
    // Nothing is replaced: the text left stays under its example.
    if (note && result.exitCode !== 1) setStatus(note.trim(), "ok");
  });
  $("reset").addEventListener("click", () => resetExample());
  $("compile").addEventListener("click", () => compile());
  $("run").addEventListener("click", () => runProgram());
  $("stop").addEventListener("click", () => stopProgram());
  $("width").addEventListener("change", () => {
    storage.saveSetting("width", $("width").value);
    if (state.result) compile();
  });
  $("checked").addEventListener("change", () => {
    storage.saveSetting("checked", $("checked").checked ? "on" : "off");
    if (state.result) compile();
  });
  $("open").addEventListener("click", () => $("open-file").click());
  $("open-file").addEventListener("change", () => {
    const [file] = $("open-file").files;
    if (file) openFile(file);
    $("open-file").value = "";
  });
  $("save").addEventListener("click", () => download(sourceFileName(), new TextEncoder().encode(editor.state.doc.toString()), "text/plain"));
  $("share").addEventListener("click", () => shareLink());
  $("download-asm").addEventListener("click", () => downloadResult("asm"));
  $("download-tokens").addEventListener("click", () => downloadResult("tokens"));
  $("download-exe").addEventListener("click", () => downloadResult("exe"));
  $("fullscreen").addEventListener("click", () => $("screen").requestFullscreen?.());
  $("tokens-raw").addEventListener("click", () => {
    const raw = $("tokens-bytes").hidden;
    $("tokens-bytes").hidden = !raw;
    $("tokens-table").hidden = raw;
    $("tokens-raw").setAttribute("aria-pressed", String(raw));
    $("tokens-raw").textContent = raw ? "Show the table" : "Show the raw bytes";
    tokenView.render(true);
  });
  for (const tab of document.querySelectorAll("[role=tab]")) {
    tab.addEventListener("click", () => selectTab(tab.dataset.view));
    tab.addEventListener("keydown", (event) => {
      const tabs = [...document.querySelectorAll("[role=tab]")];
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!step) return;
      const next = tabs[(tabs.indexOf(tab) + step + tabs.length) % tabs.length];
      selectTab(next.dataset.view);
      next.focus();
    });
  }
  for (const splitter of document.querySelectorAll(".splitter")) makeSplitter(splitter);
  window.addEventListener("pagehide", () => saveTimer && saveNow());
}

async function start() {
  handleKeys();
  const [compiler, compilerDos, assembler] = await Promise.all([
    instantiate(window.CompilerModule),
    instantiate(window.CompilerDosModule),
    instantiate(window.DosasmModule),
  ]);
  state.compilers = { compiler: new Compiler(compiler), "compiler-dos": new Compiler(compilerDos) };
  state.assembler = new Assembler(assembler);
  setUpControls();
  setPaneShares(paneShares());
  const width = storage.loadSetting("width");
  if (width && state.compilers[width]) $("width").value = width;
  $("checked").checked = storage.loadSetting("checked") === "on";
  selectTab("assembly");
  const slot = storage.loadSetting("slot");
  const known = slot === storage.OWN || (slot && originalText(slot) !== null);
  openSlot(known ? slot : storage.exampleSlot(examples[0].name));
  await openSharedLink();
  compile();
  editor.focus();
  document.body.dataset.ready = "true";
}

// For the browser tests: the results of the last compilation and the run.
window.playground = {
  get state() {
    return state;
  },
  editor,
  views: { assembly: assemblyView, tokens: tokenView },
  compile,
  runProgram,
  stopProgram,
  openSlot,
  loadExample: (index) => openSlot(storage.exampleSlot(examples[index].name)),
};

start().catch((error) => {
  setStatus("The playground could not start: " + error.message, "error");
  console.error(error);
});
