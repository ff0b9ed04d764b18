; FF /5 with a register operand (jmp far through BX, bytes FF EB): the 8086 has
; no such instruction, and the CPU emulator aborts on it instead of reporting
; it. dosrun must end the run as an invalid instruction, exit code 4.
StackSg       segment  para stack 'Stack'
                   dw  64 dup(?)
StackSg       ends
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,SS:StackSg
Begin            Proc  far
                   db  0FFh,0EBh
                  ret
Begin            endp
CodeSg           ends
                  end Begin
