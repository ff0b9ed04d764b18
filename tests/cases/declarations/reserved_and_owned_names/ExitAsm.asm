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
                   _c  dw  00
                _name  dw  00
                _size  dw  00
              _length  dw  00
                 _low  dw  00
                _high  dw  00
                 _str  db  0
                _loop  db  0
                _test  db  0
                 _mov  db  0
                  _ax  db  0
                  _al  db  0
                 _dup  db  0
                 _ptr  db  0
              _EndPrg  dw  00
               _Then1  dw  00
                _For1  dw  00
            _CoolJmp1  dw  00
              _DataSg  dw  00
               _Flood  dw  00
          _WritePixel  dw  00
             _StackSg  dw  00
                  arr  dw  3 dup(0)
                  _in  db  2 dup(0)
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

                  mov  AX,1
                  mov  _c,AX

                  mov  AX,_c
                 push  AX
                  mov  AX,2
                  pop  BX
                  add  AX,BX
                  mov  _name,AX

                  mov  AX,_name
                 push  AX
                  mov  AX,3
                  pop  BX
                  mul  BX
                  mov  _size,AX

                  mov  AX,_size
                 push  AX
                  mov  AX,2
                  pop  BX
                  mov  DX,BX
                  mov  BX,AX
                  mov  AX,DX
                  mov  DX,0
                  cmp  BX,0
                  jne  CoolJmp1
                  jmp  EndPrg
CoolJmp1:
                  div  BX
                  mov  _EndPrg,AX

                  mov  AX,5
                  mov  _str,AL

                  xor  AX,AX
                  mov  AL,_str
                  mov  _loop,AL

                  mov  AX,1
                  sub  AX,1
                  inc  AX
                  dec  AX
                 push  AX
                  xor  AX,AX
                  mov  AL,_loop
                  pop  BX
                  mov  _in[BX],AL

                  mov  AX,1
                  mov  _Then1,AX
                 push  AX
                  mov  AX,3
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For1
                  jmp  EndFor1
For1:
                 push  CX
                  mov  AX,_Then1
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                 push  AX
                  mov  AX,_Then1
                  pop  BX
                  mov  arr[BX],AX

                  inc  _Then1
                  pop  CX
                 loop  CoolJmp2
                  jmp  EndFor1
CoolJmp2:
                  jmp  For1
EndFor1:
                  mov  AX,_EndPrg
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka1:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka1
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit1
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit1:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit1

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr1
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr1:
                  int  21h
                  sub  AX,AX
                  mov  AX,_size
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka2:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka2
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit2
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit2:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit2

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr2
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr2:
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX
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
                  mov  _test,0
                  cmp  BX,0
                   je  EndRead1
MetkaRead1:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead1
                  and  AX,000Fh
                  mul  @Factor10
                  add  _test,AL
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead1
NegRead1:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead1
                  neg  _test
EndRead1:
                  mov  @Factor10,1
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin