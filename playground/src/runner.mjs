// Runs a compiled .EXE on js-dos (DOSBox compiled to WebAssembly), which the
// page loads as a program of its own from js-dos/ beside it. The program is
// handed over as an in-memory file; the DOS configuration runs it, then
// prints an end marker that tells the page the program has ended.

export const END_MARKER = "[program ended]";

// Fixed cycles: a run takes the same time on every machine, and a picture is
// drawn in about a second.
function dosboxConf(exeName) {
  return [
    "[sdl]",
    "autolock=false",
    "[cpu]",
    "core=auto",
    "cycles=fixed 30000",
    "[autoexec]",
    "@echo off",
    "mount c .",
    "c:",
    exeName,
    "echo.",
    `echo ${END_MARKER}`,
    "",
  ].join("\n");
}

// One run in "container". Calls onReady(commandInterface) once the emulator
// runs and onEnd() once the program has ended.
export class DosRun {
  constructor(container, exe, { onReady = () => {}, onEnd = () => {} } = {}) {
    this.ended = false;
    this.ci = null;
    this.output = "";  // the program's DOS output, a whole line at a time
    this.element = document.createElement("div");
    this.element.className = "dos-screen";
    container.replaceChildren(this.element);
    this.props = window.Dos(this.element, {
      pathPrefix: new URL("js-dos/emulators/", document.baseURI).href,
      dosboxConf: dosboxConf("PROGRAM.EXE"),
      initFs: [{ path: "PROGRAM.EXE", contents: exe }],
      autoStart: true,
      kiosk: true,
      noCloud: true,
      workerThread: true,
      renderBackend: "canvas",
      imageRendering: "pixelated",
      onEvent: (event, ci) => {
        if (event !== "ci-ready") return;
        this.ci = ci;
        ci.events().onStdout((text) => {
          this.output += text;
          if (!this.ended && text.includes(END_MARKER)) {
            this.ended = true;
            onEnd();
          }
        });
        onReady(ci);
      },
    });
  }

  // Moves the keyboard focus to the emulator, so that keys reach the program.
  focus() {
    const target = this.element.querySelector("canvas") ?? this.element;
    if (!target.hasAttribute("tabindex")) target.setAttribute("tabindex", "0");
    target.focus();
  }

  async stop() {
    try {
      await this.props.stop();
    } finally {
      this.element.remove();
    }
  }
}
