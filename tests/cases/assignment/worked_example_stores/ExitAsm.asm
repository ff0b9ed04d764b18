;ษออออออออออออออออออออออออออออออออออออออออออออออออออป
;บ      Kompiler of a small teaching language       บ
;บ       Target: 16-bit DOS, MASM/TASM syntax       บ
;บ      Assemble and link this file to run it       บ
;บ       Written by the compiler; do not edit       บ
;ศออออออออออออออออออออออออออออออออออออออออออออออออออผ
Title         Kompiler
;-------------------------------------------
StackSg       segment  para stack 'Stack'
                   dw  32767 dup(?)
StackSg       ends
;-------------------------------------------
DataSg        segment  para 'Data'
                    x  dw  00
                    a  dw  00
                    i  dw  00
                    v  db  10 dup(0)
                    s  db  256 dup(' '),'$'
                   @1  db  'abc','$'
              @probel  db  13,10,'$'
           @WriteSymb  db  6 dup(' '),'$'
          @ASCIIToHex  db  6 dup(' ')
            @Factor10  dw  1
               @Smesh  dw  00
DataSg        ends
;------------------------------------------
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg

Begin            Proc  far
                 push  DS
                  sub  AX,AX
                 push  AX
                  mov  AX,DataSg
                  mov  DS,AX

                  lea  SI,@1
                  lea  DI,s
LiteralToPer1:
                  mov  AL,[SI]
                  mov  [DI],AL
                  inc  DI
                  inc  SI
                  mov  AL,[SI]
                  cmp  AL,24h
                  jne  LiteralToPer1
                  mov  [DI],AL
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  dec  AX
                 push  AX
                  mov  AX,7
                  pop  BX
                  mov  v[BX],AL

                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                  mov  x,AX

EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin