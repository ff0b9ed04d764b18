// Enter in the editor: the new line starts with the indentation of the line
// it was split from. That indentation is provisional: when the student then
// types the indentation themselves (a blank as the first thing on the new
// line), the typed blanks replace it instead of adding to it, and Backspace
// takes it back whole.
import { EditorSelection, StateEffect, StateField } from "@codemirror/state";
import { EditorView } from "@codemirror/view";

const setProvisional = StateEffect.define();

// The [from, to) range of the indentation Enter just put in, or null; any
// other change ends it.
const provisionalField = StateField.define({
  create: () => null,
  update(range, transaction) {
    for (const effect of transaction.effects) if (effect.is(setProvisional)) return effect.value;
    return transaction.docChanged || transaction.selection ? null : range;
  },
});

export function indentOnEnter(view) {
  const { state } = view;
  const range = state.selection.main;
  const line = state.doc.lineAt(range.from);
  const indentation = /^ */.exec(line.text)[0].slice(0, range.from - line.from);
  // A line of blanks only is left empty, as it would keep trailing blanks.
  const blankLine = line.text.trim() === "" && range.from === line.to;
  const from = blankLine ? line.from : range.from;
  const insert = "\n" + indentation;
  const at = from + insert.length;
  view.dispatch({
    changes: { from, to: range.to, insert },
    selection: EditorSelection.cursor(at),
    effects: setProvisional.of(indentation ? { from: at - indentation.length, to: at } : null),
    scrollIntoView: true,
    userEvent: "input",
  });
  return true;
}

// Backspace right after Enter's indentation removes all of it.
export function removeProvisionalIndent(view) {
  const range = view.state.field(provisionalField);
  const head = view.state.selection.main;
  if (!range || !head.empty || head.from !== range.to) return false;
  view.dispatch({ changes: { from: range.from, to: range.to }, userEvent: "delete.backward" });
  return true;
}

export const provisionalIndent = [
  provisionalField,
  EditorView.inputHandler.of((view, from, to, text) => {
    const range = view.state.field(provisionalField);
    if (!range || from !== range.to || to !== range.to || !/^ +$/.test(text)) return false;
    view.dispatch({
      changes: { from: range.from, to: range.to, insert: text },
      selection: EditorSelection.cursor(range.from + text.length),
      userEvent: "input.type",
    });
    return true;
  }),
];
