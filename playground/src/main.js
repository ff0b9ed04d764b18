// The playground page: the editor, the in-page compiler and assembler, the
// assembly, token and console views, and the DOS screen.
import { EditorState, StateEffect, StateField } from "@codemirror/state";
import { Decoration, EditorView, keymap, lineNumbers, highlightActiveLineGutter } from "@codemirror/view";
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import { defaultHighlightStyle, syntaxHighlighting } from "@codemirror/language";
import { lintGutter, setDiagnostics } from "@codemirror/lint";
import examples from "virtual:examples";
import { Assembler, Compiler, assemblyLinesBySourceLine, instantiate } from "./toolchain.mjs";
import { decodeCp866, encodeCp866, firstCharWithoutCp866 } from "./cp866.mjs";
import { parseDiagnostic } from "./messages.mjs";
import { teachingLanguage } from "./language.mjs";
import { DosRun } from "./runner.mjs";

const $ = (id) => document.getElementById(id);

// Colours of the line under the cursor and of its assembly; one per line
// number in turn, so that neighbouring lines differ.
const MARK_COLOURS = ["#fff2a8", "#c8f0c8", "#cfe3ff", "#ffd6e7", "#e3d7ff", "#ffe0c2"];
const colourOf = (line) => MARK_COLOURS[line % MARK_COLOURS.length];

const state = {
  compilers: {},
  assembler: null,
  result: null,          // the last compilation's results
  compiledText: null,    // the editor text it compiled
  bySourceLine: new Map(),
  run: null,
  exe: null,
  runEnded: false,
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

const editor = new EditorView({
  parent: $("editor"),
  state: EditorState.create({
    doc: "",
    extensions: [
      lineNumbers(),
      highlightActiveLineGutter(),
      history(),
      lintGutter(),
      compiledLinesField,
      markedLineField,
      teachingLanguage,
      syntaxHighlighting(defaultHighlightStyle),
      keymap.of([
        { key: "Mod-Enter", run: () => (compile(), true) },
        { key: "F9", run: () => (runProgram(), true) },
        ...defaultKeymap,
        ...historyKeymap,
      ]),
      EditorView.updateListener.of((update) => {
        if (update.selectionSet || update.docChanged || update.transactions.length) {
          showAssemblyOfCursorLine();
        }
      }),
      EditorView.contentAttributes.of({ "aria-label": "Program source" }),
    ],
  }),
});

// The source as a DOS editor saves it: CP866, each line ended by CR LF (the
// compiler counts lines by their carriage returns).
function editorBytes() {
  const lines = editor.state.doc.toString().split("\n");
  return encodeCp866(lines.join("\r\n"));
}

// --- Views of the results ---------------------------------------------------

// More lines than a page can show at once: the rest is left out, with a note.
const MAX_SHOWN_LINES = 50000;

function showText(element, text) {
  element.replaceChildren();
  const lines = text.split(/\r?\n/);
  if (lines.length > 1 && lines[lines.length - 1] === "") lines.pop();
  const fragment = document.createDocumentFragment();
  for (const line of lines.slice(0, MAX_SHOWN_LINES)) {
    const div = document.createElement("div");
    div.textContent = line.length > 0 ? line : " ";
    fragment.append(div);
  }
  if (lines.length > MAX_SHOWN_LINES) {
    const note = document.createElement("p");
    note.className = "left-out";
    note.textContent = `… ${lines.length - MAX_SHOWN_LINES} more lines not shown`;
    fragment.append(note);
  }
  element.append(fragment);
}

let markedAssembly = [];

function showAssemblyOfCursorLine() {
  for (const div of markedAssembly) div.style.backgroundColor = "";
  markedAssembly = [];
  const line = cursorLine(editor.state);
  if (!editor.state.field(compiledLinesField).has(line)) return;
  const ranges = state.bySourceLine.get(line);
  const rows = $("assembly").children;
  for (const [from, to] of ranges) {
    for (let i = from; i < to && i < rows.length; i++) {
      rows[i].style.backgroundColor = colourOf(line);
      markedAssembly.push(rows[i]);
    }
  }
  markedAssembly[0]?.scrollIntoView({ block: "center" });
}

function selectTab(name) {
  for (const tab of document.querySelectorAll("[role=tab]")) {
    const selected = tab.dataset.view === name;
    tab.setAttribute("aria-selected", String(selected));
    tab.tabIndex = selected ? 0 : -1;
    $(tab.dataset.view).hidden = !selected;
  }
}

function setStatus(text, kind = "") {
  const status = $("status");
  status.textContent = text;
  status.className = kind;
}

// --- Compile and run --------------------------------------------------------

// A source with a character that CP866 lacks is not compiled: the page names
// the character and its line, as scripts/run does.
function refuseUnencodable(text, lacking) {
  state.result = { exitCode: 2 };
  state.compiledText = text;
  state.exe = null;
  state.bySourceLine = new Map();
  for (const view of ["assembly", "tokens", "console"]) showText($(view), "");
  const message = `"${lacking.char}" has no form in code page 866; nothing compiled`;
  showDiagnostic({ line: lacking.line, message, english: null });
  setStatus(`Line ${lacking.line}: ${message}`, "error");
  editor.dispatch({ effects: setCompiledLines.of(new Set()) });
  return state.result;
}

function compile() {
  const width = $("width").value;
  const compiler = state.compilers[width];
  const text = editor.state.doc.toString();
  const lacking = firstCharWithoutCp866(text);
  if (lacking) return refuseUnencodable(text, lacking);
  const result = compiler.compile({ name: "PROGRAM.PAS", source: editorBytes() });
  state.result = result;
  state.compiledText = text;
  state.exe = null;
  state.bySourceLine = assemblyLinesBySourceLine(result.marks, result.assembly);
  showText($("assembly"), decodeCp866(result.assembly));
  showText($("tokens"), decodeCp866(result.tokens));
  const consoleText = decodeCp866(result.console) + new TextDecoder().decode(result.errors);
  showText($("console"), consoleText);
  const diagnostic = result.exitCode === 1 ? parseDiagnostic(consoleText) : null;
  showDiagnostic(diagnostic);
  if (result.exitCode === 0) {
    setStatus(`Compiled with ${width}: ${result.assembly.length} bytes of assembly.`, "ok");
  } else if (diagnostic) {
    setStatus(`Line ${diagnostic.line}: ${diagnostic.message}` +
              (diagnostic.english ? ` (${diagnostic.english})` : ""), "error");
  } else {
    setStatus(`The compiler ended with exit code ${result.exitCode}.`, "error");
    selectTab("console");
  }
  editor.dispatch({ effects: setCompiledLines.of(new Set(state.bySourceLine.keys())) });
  return result;
}

function showDiagnostic(diagnostic) {
  const doc = editor.state.doc;
  const diagnostics = [];
  if (diagnostic) {
    const line = doc.line(Math.min(Math.max(diagnostic.line, 1), doc.lines));
    const english = diagnostic.english ? ` — ${diagnostic.english}` : "";
    diagnostics.push({
      from: line.from,
      to: line.to,
      severity: "error",
      message: `(${diagnostic.line}): ${diagnostic.message}${english}`,
    });
  }
  editor.dispatch(setDiagnostics(editor.state, diagnostics));
  $("diagnostic").textContent = diagnostics[0]?.message ?? "";
}

function assembleProgram() {
  if (!state.result || editor.state.doc.toString() !== state.compiledText) compile();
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

async function runProgram() {
  const exe = assembleProgram();
  if (!exe) return;
  await stopProgram();
  state.runEnded = false;
  setStatus("Starting DOS…");
  $("stop").disabled = false;
  const run = new DosRun($("screen"), exe, {
    onReady: () => {
      setStatus("Running: keys typed on the DOS screen go to the program; Shift+Tab leaves it.", "ok");
      run.focus();
    },
    onEnd: () => {
      state.runEnded = true;
      setStatus("The program has ended.", "ok");
      $("ended").hidden = false;
    },
  });
  state.run = run;
  $("ended").hidden = true;
}

async function stopProgram() {
  const run = state.run;
  state.run = null;
  $("stop").disabled = true;
  if (!run) return;
  await run.stop();
  if (!state.runEnded) setStatus("Stopped.");
}

// --- Start-up ---------------------------------------------------------------

function loadExample(index) {
  const example = examples[index];
  editor.dispatch({
    changes: { from: 0, to: editor.state.doc.length, insert: example.text.replace(/\r\n/g, "\n") },
    selection: { anchor: 0 },
  });
}

// js-dos takes every key pressed anywhere in the window: only the keys
// pressed on the DOS screen go on to it, and Shift+Tab there still moves the
// focus back to the page.
function keepKeysOnThePage() {
  document.addEventListener("keydown", (event) => {
    if (!$("screen").contains(event.target)) event.stopPropagation();
  });
  $("screen").addEventListener("keydown", (event) => {
    if (event.key === "Tab" && event.shiftKey) event.stopPropagation();
  }, true);
}

async function start() {
  keepKeysOnThePage();
  const [compiler, compilerDos, assembler] = await Promise.all([
    instantiate(window.CompilerModule),
    instantiate(window.CompilerDosModule),
    instantiate(window.DosasmModule),
  ]);
  state.compilers = { compiler: new Compiler(compiler), "compiler-dos": new Compiler(compilerDos) };
  state.assembler = new Assembler(assembler);

  const select = $("example");
  examples.forEach((example, i) => select.add(new Option(example.name, String(i))));
  select.addEventListener("change", () => loadExample(Number(select.value)));
  $("compile").addEventListener("click", () => compile());
  $("run").addEventListener("click", () => runProgram());
  $("stop").addEventListener("click", () => stopProgram());
  $("width").addEventListener("change", () => state.result && compile());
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
  selectTab("assembly");
  loadExample(0);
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
  compile,
  runProgram,
  stopProgram,
  loadExample,
};

start().catch((error) => {
  setStatus("The playground could not start: " + error.message, "error");
  console.error(error);
});
