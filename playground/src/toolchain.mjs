// The compiler and the assembler WebAssembly modules behind plain functions
// of bytes. Shared by the page and the node tests; the module factories are
// handed in (script globals in the page, require() in node).

const RESULT_NAMES = ["console", "errors", "tokens", "assembly", "listing", "place"];

function copyIn(module, bytes) {
  const at = module._malloc(bytes.length + 1);
  module.HEAPU8.set(bytes, at);
  module.HEAPU8[at + bytes.length] = 0;
  return at;
}

function copyOut(module, at, size) {
  return module.HEAPU8.slice(at, at + size);
}

const encoder = new TextEncoder();

// One width of the compiler. compile() runs one in-memory compilation and
// returns its exit code, the bytes of everything it wrote, where its
// diagnostic was raised ("place": the compiler's place JSON, UTF-8) and its
// line marks ({line, position}: the code of source line "line" starts at
// byte "position" of the assembly). With "checked" the program gets its
// run-time checks, as compiler --checked gives them.
export class Compiler {
  constructor(module) {
    this.module = module;
  }

  compile({ name = "PROGRAM.PAS", source = null, typed = name, checked = false }) {
    const m = this.module;
    const nameAt = copyIn(m, encoder.encode(name));
    const typedAt = copyIn(m, typeof typed === "string" ? encoder.encode(typed) : typed);
    const sourceAt = copyIn(m, source ?? new Uint8Array(0));
    let exitCode;
    try {
      exitCode = m._tc_compile(nameAt, sourceAt, source ? source.length : -1, typedAt, checked ? 1 : 0);
    } finally {
      m._free(nameAt);
      m._free(typedAt);
      m._free(sourceAt);
    }
    const result = { exitCode, marks: [] };
    RESULT_NAMES.forEach((key, which) => {
      result[key] = copyOut(m, m._tc_result_data(which), m._tc_result_size(which));
    });
    const count = m._tc_marks_count();
    const words = new Uint32Array(m.HEAPU8.buffer, m._tc_marks_data(), count * 2);
    for (let i = 0; i < count; i++) {
      result.marks.push({ line: words[2 * i], position: words[2 * i + 1] });
    }
    return result;
  }
}

// The assembler: ExitAsm.asm bytes in, the .EXE bytes (or its messages) out.
export class Assembler {
  constructor(module) {
    this.module = module;
  }

  assemble(text) {
    const m = this.module;
    const at = copyIn(m, text);
    let failed;
    try {
      failed = m._dosasm_assemble(at, text.length);
    } finally {
      m._free(at);
    }
    const messages = new TextDecoder().decode(
      copyOut(m, m._dosasm_messages_data(), m._dosasm_messages_size()));
    const exe = failed ? null : copyOut(m, m._dosasm_exe_data(), m._dosasm_exe_size());
    return { ok: !failed, exe, messages };
  }
}

// Instantiates a module from its factory and its .wasm bytes.
// Without the bytes, the module fetches its .wasm file beside its script.
export function instantiate(factory, wasmBinary) {
  return factory(wasmBinary ? { wasmBinary } : {});
}

// For each source line, the ranges of assembly lines (0-based, end
// exclusive) that its statements produced, from the line marks and the
// assembly bytes. A mark's code runs up to the next mark; marks at the same
// position give way to the last one, as nothing was written between them.
export function assemblyLinesBySourceLine(marks, assembly) {
  const lineStarts = [0];
  for (let i = 0; i < assembly.length; i++) {
    if (assembly[i] === 10 && i + 1 < assembly.length) lineStarts.push(i + 1);
  }
  const lineOf = (position) => {
    let low = 0;
    let high = lineStarts.length - 1;
    while (low < high) {
      const mid = (low + high + 1) >> 1;
      if (lineStarts[mid] <= position) low = mid;
      else high = mid - 1;
    }
    return low;
  };
  const bySource = new Map();
  for (let i = 0; i < marks.length; i++) {
    const { line, position } = marks[i];
    const end = i + 1 < marks.length ? marks[i + 1].position : assembly.length;
    if (end <= position) continue;
    const from = lineOf(position);
    const to = lineOf(end - 1) + 1;
    if (!bySource.has(line)) bySource.set(line, []);
    const ranges = bySource.get(line);
    const last = ranges[ranges.length - 1];
    if (last && last[1] >= from) last[1] = Math.max(last[1], to);
    else ranges.push([from, to]);
  }
  return bySource;
}
