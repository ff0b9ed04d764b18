; A data segment that passes 64 KB on its third line: the run stops there.
StackSg       segment  para stack 'Stack'
                   dw  8 dup(?)
StackSg       ends
DataSg        segment  para 'Data'
                   db  40000 dup (0)
                   dw  10000 dup (?)
                   db  6000 dup (1)
                   db  1
DataSg        ends
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg
Begin            proc  far
                  mov  AX,4C00h
                  int  21h
Begin            endp
CodeSg        ends
                  end  Begin