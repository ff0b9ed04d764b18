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
                    a  dw  00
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

                  lea  DI,@ASCIIToHex
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol1:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndInput1
                  cmp  AL,8
                   je  RubOut1
                  cmp  BX,6
                  jae  Refuse1
                  cmp  AL,'-'
                  jne  NotMinus1
                  cmp  BX,0
                   je  KeepKey1
NotMinus1:
                  cmp  AL,'0'
                   jb  Refuse1
                  cmp  AL,'9'
                   ja  Refuse1
KeepKey1:
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol1
RubOut1:
                  cmp  BX,0
                   je  InputSymbol1
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit1
Refuse1:
                  lea  DX,@WriteSymb+3
ShowEdit1:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol1
EndInput1:
                  mov  CX,10
                  lea  SI,@ASCIIToHex-1
                  mov  a,0
                  cmp  BX,0
                   je  EndRead1
MetkaRead1:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead1
                  and  AX,000Fh
                  mul  @Factor10
                  add  a,AX
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead1
NegRead1:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead1
                  neg  a
EndRead1:
                  mov  @Factor10,1
