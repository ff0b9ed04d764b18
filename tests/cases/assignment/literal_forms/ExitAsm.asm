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
                   _c  db  0
                   @1  db  '$'
                   @2  db  'it''s','$'
                   @3  db  'two',13,10,'lines','$'
                   @4  db  '''','$'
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
                  lea  SI,@2
                  lea  DI,s
LiteralToPer2:
                  mov  AL,[SI]
                  mov  [DI],AL
                  inc  DI
                  inc  SI
                  mov  AL,[SI]
                  cmp  AL,24h
                  jne  LiteralToPer2
                  mov  [DI],AL
                  lea  SI,@3
                  lea  DI,s
LiteralToPer3:
                  mov  AL,[SI]
                  mov  [DI],AL
                  inc  DI
                  inc  SI
                  mov  AL,[SI]
                  cmp  AL,24h
                  jne  LiteralToPer3
                  mov  [DI],AL
                  mov  AX,0
                  mov  _c,AL

                  mov  AX,''''
                  mov  _c,AL


                  mov  AH,09h
                  mov  DX,offset @1
                  int  21h
                  sub  AX,AX
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin