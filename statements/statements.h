// The statements of pass 3: the body loop, the dispatch through the
// statement table, and one generator per statement.
#pragma once

#include "codegen/pass3.h"

namespace tc {

// How a statement leaves the token stream. kConsumed: the current token is
// its last one (normally the ";" after it, or the "}" of its block), which
// whoever reads on steps past. kLookahead: the current token is already the
// first one after it (an IF without ELSE, a block that ended at END).
enum class Ending : bool { kConsumed, kLookahead };

// The body from the first BEGIN to the END followed by ".".
void CompileBody(CodeGenerator& g, InputFile tokens);
// One statement; "before" is how the statement ahead of it ended.
Ending DispatchStatement(CodeGenerator& g, Ending before);
// The statements of a "{" ... "}" block (IF and FOR), the "{" current.
Ending CompileBlock(CodeGenerator& g);

// The end of a statement whose last token is current: the token after it,
// its separator, becomes current and is taken.
inline Ending EndAtNextToken(CodeGenerator& g) {
  g.Next();
  return Ending::kConsumed;
}

// The generators; the current token is the statement's first.
Ending CompileAssignment(CodeGenerator& g);
Ending CompileIf(CodeGenerator& g);
Ending CompileFor(CodeGenerator& g);
Ending CompileWrite(CodeGenerator& g);
Ending CompileRead(CodeGenerator& g);
Ending CompileClrScr(CodeGenerator& g);
Ending CompileAnyKey(CodeGenerator& g);
Ending CompileInitGraph(CodeGenerator& g);
Ending CompileCloseGraph(CodeGenerator& g);
Ending CompilePutPix(CodeGenerator& g);
Ending CompileSmallFlood(CodeGenerator& g);
Ending CompileCircle(CodeGenerator& g);
Ending CompileLine(CodeGenerator& g);
Ending CompileRectangle(CodeGenerator& g);

}  // namespace tc
