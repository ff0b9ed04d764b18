// Runs a compiled .EXE on js-dos (DOSBox compiled to WebAssembly), which the
// page loads as a program of its own from js-dos/ beside it. The program is
// handed over as an in-memory file with two helpers (dos-helpers.mjs): the
// DOS configuration loads the Cyrillic code page, installs the keyboard
// helper, clears the screen, runs the program and then SCREEN.COM, which
// saves the final text screen to a file and idles. The page learns that the
// program has ended when that file appears.
import { KEYS_COM, SCREEN_COM, SCREEN_FILE, SCREEN_FILE_SIZE, parseScreenFile } from "./dos-helpers.mjs";
import { encodeCp866, firstCharWithoutCp866 } from "./cp866.mjs";

// Fixed cycles: a run takes the same time on every machine, and a picture is
// drawn in about a second. "keyb ru 866" makes DOSBox draw code page 866
// (its default font is code page 437); "cls" clears the emulator's own
// banner and messages before the program starts.
export function dosboxConf(exeName) {
  return [
    "[sdl]",
    "autolock=false",
    "[cpu]",
    "core=auto",
    "cycles=fixed 30000",
    "[autoexec]",
    "@echo off",
    "mount c . > NUL",
    "c:",
    "keyb ru 866 > NUL",
    "KEYS.COM",
    "cls",
    exeName,
    "SCREEN.COM",
    "",
  ].join("\n");
}

// js-dos's key codes for Alt and the keypad's digits: a character is typed
// into the emulator as Alt held with its CP866 code on the keypad, which the
// BIOS turns into that byte, whatever the keyboard layout.
const KEY_ALT = 342;
const KEY_PAD_0 = 320;
const POLL_MS = 150;
const CANVAS_NAME = "DOS screen of the running program";

// One run in "container". Calls onReady(commandInterface) once the emulator
// runs and onEnd(screen) once the program has ended, with its final screen
// (see parseScreenFile).
export class DosRun {
  constructor(container, exe, { onReady = () => {}, onEnd = () => {} } = {}) {
    this.ended = false;
    this.stopped = false;
    this.ci = null;
    this.screen = null;
    this.output = "";  // the program's DOS output, a whole line at a time
    this.onEnd = onEnd;
    this.element = document.createElement("div");
    this.element.className = "dos-screen";
    container.replaceChildren(this.element);
    this.props = window.Dos(this.element, {
      pathPrefix: new URL("js-dos/emulators/", document.baseURI).href,
      dosboxConf: dosboxConf("PROGRAM.EXE"),
      // Copies: the emulator's worker takes the buffers it is given.
      initFs: [
        { path: "PROGRAM.EXE", contents: exe.slice() },
        { path: "KEYS.COM", contents: KEYS_COM.slice() },
        { path: "SCREEN.COM", contents: SCREEN_COM.slice() },
      ],
      autoStart: true,
      kiosk: true,
      noCloud: true,
      workerThread: true,
      renderBackend: "canvas",
      imageRendering: "pixelated",
      renderAspect: "Fit",  // the page keeps the screen at 4:3
      onEvent: (event, ci) => {
        if (event !== "ci-ready" || this.stopped) return;
        clearInterval(this.starter);
        this.ci = ci;
        ci.events().onStdout((text) => {
          this.output += text;
        });
        onReady(ci);
        this.watchForEnd();
      },
    });
    // The canvas js-dos draws on gets a name for screen readers.
    // A focus asked for before js-dos made its canvas moves there once it
    // has, unless the student has moved it elsewhere meanwhile.
    new MutationObserver(() => {
      const canvas = this.canvas();
      if (!canvas) return;
      if (!canvas.hasAttribute("aria-label")) canvas.setAttribute("aria-label", CANVAS_NAME);
      const focusStayed = [this.element, document.body, null].includes(document.activeElement);
      if (this.wantsFocus && focusStayed) this.focus();
      this.wantsFocus = false;
    }).observe(this.element, { childList: true, subtree: true });
    // Once js-dos has started an emulator in this page, a later one can come
    // up before its options are applied, and then it waits at its play
    // button instead of starting by itself: press that button for it.
    this.starter = setInterval(() => {
      const play = this.element.querySelector(".play-button");
      if (play) play.dispatchEvent(new MouseEvent("click", { bubbles: true }));
    }, 100);
  }

  // Polls the emulator's files for SCREEN.COM's file.
  async watchForEnd() {
    while (!this.stopped && !this.ended) {
      await new Promise((resolve) => setTimeout(resolve, POLL_MS));
      if (this.stopped) return;
      let tree;
      try {
        tree = await this.ci.fsTree();
      } catch {
        continue;
      }
      const found = findFile(tree, SCREEN_FILE);
      if (!found || found.size !== SCREEN_FILE_SIZE || this.stopped) continue;
      const bytes = await this.ci.fsReadFile(found.path);
      this.screen = parseScreenFile(bytes);
      this.ended = true;
      this.ci.pause();
      this.onEnd(this.screen);
    }
  }

  canvas() {
    return this.element.querySelector("canvas");
  }

  // Types a character into the program: its CP866 code on the keypad with
  // Alt held. False when the character has no CP866 form.
  typeCharacter(char) {
    if (!this.ci || firstCharWithoutCp866(char)) return false;
    const [code] = encodeCp866(char);
    if (!code) return false;
    this.ci.sendKeyEvent(KEY_ALT, true);
    for (const digit of String(code)) {
      this.ci.sendKeyEvent(KEY_PAD_0 + Number(digit), true);
      this.ci.sendKeyEvent(KEY_PAD_0 + Number(digit), false);
    }
    this.ci.sendKeyEvent(KEY_ALT, false);
    return true;
  }

  // Moves the keyboard focus to the emulator, so that keys reach the program.
  focus() {
    const canvas = this.canvas();
    this.wantsFocus = !canvas;
    const target = canvas ?? this.element;
    if (!target.hasAttribute("tabindex")) target.setAttribute("tabindex", "0");
    target.focus();
  }

  async stop() {
    this.stopped = true;
    clearInterval(this.starter);
    try {
      await this.props.stop();
    } finally {
      this.element.remove();
    }
  }
}

function findFile(node, name, at = "") {
  if (!node) return null;
  const here = at ? `${at}/${node.name}` : node.name;
  if (node.nodes === null || node.nodes === undefined) {
    return node.name.toUpperCase() === name ? { path: here, size: node.size } : null;
  }
  for (const child of node.nodes) {
    const found = findFile(child, name, node.name === "." || !at && node.name === "" ? "" : here);
    if (found) return found;
  }
  return null;
}
