; dup counts in the billions: of nothing (zero bytes, no loop) and past the segment.
StackSg       segment  para stack 'Stack'
                   dw  8 dup(?)
StackSg       ends
DataSg        segment  para 'Data'
                    x  db  1000000000 dup (1000000000 dup (0 dup (1)))
                    y  db  4000000000 dup (0 dup (1, 2, "ab"))
                    z  dw  3 dup (2 dup (?), 0 dup (7))
                    w  dw  1000000000 dup (1000000000 dup (2 dup (1)))
                    v  db  9223372036854775807 dup (9223372036854775807 dup (1))
DataSg        ends
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg
Begin            proc  far
                  mov  AX,4C00h
                  int  21h
Begin            endp
CodeSg        ends
                  end  Begin