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
                    s  db  256 dup(' '),'$'
                    t  db  256 dup(' '),'$'
                    v  db  5 dup(0)
                    w  db  3 dup(256 dup(' '),'$')
                    i  dw  00
                   _c  db  0
                   @1  db  'hello','$'
                   @2  db  'x','$'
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

                  mov  AX,2
                  mov  i,AX

                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  dec  AX
                 push  AX
                  mov  AX,7
                  pop  BX
                  mov  v[BX],AL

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
                  lea  SI,s
                  lea  DI,t
LiteralToPer2:
                  mov  AL,[SI]
                  mov  [DI],AL
                  inc  DI
                  inc  SI
                  mov  AL,[SI]
                  cmp  AL,24h
                  jne  LiteralToPer2
                  mov  [DI],AL
                  mov  AX,i
                  sub  AX,1
                  inc  AX
                  mov  BX,257
                  mul  BX
                  sub  AX,257
                 push  AX
                  lea  SI,s
                  pop  BX
                  lea  DI,w[BX]

LiteralToPer3:
                  mov  AL,[SI]
                  mov  [DI],AL
                  inc  DI
                  inc  SI
                  mov  AL,[SI]
                  cmp  AL,24h
                  jne  LiteralToPer3
                  mov  [DI],AL
                  mov  AX,1
                  sub  AX,1
                  inc  AX
                  mov  BX,257
                  mul  BX
                  sub  AX,257
                 push  AX
                  pop  BX
                  lea  SI,w[BX]

                  lea  DI,s
LiteralToPer4:
                  mov  AL,[SI]
                  mov  [DI],AL
                  inc  DI
                  inc  SI
                  mov  AL,[SI]
                  cmp  AL,24h
                  jne  LiteralToPer4
                  mov  [DI],AL
                  mov  AX,'x'
                  mov  _c,AL

EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin