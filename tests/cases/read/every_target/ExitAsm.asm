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
                    b  db  0
                   _c  db  0
                    s  db  256 dup(' '),'$'
                    w  dw  00
                   ai  dw  5 dup(0)
                   ab  db  5 dup(0)
                   as  db  3 dup(256 dup(' '),'$')
                   aw  dw  2 dup(0)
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
                  lea  DI,@ASCIIToHex
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol2:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndInput2
                  cmp  AL,8
                   je  RubOut2
                  cmp  BX,6
                  jae  Refuse2
                  cmp  AL,'-'
                  jne  NotMinus2
                  cmp  BX,0
                   je  KeepKey2
NotMinus2:
                  cmp  AL,'0'
                   jb  Refuse2
                  cmp  AL,'9'
                   ja  Refuse2
KeepKey2:
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol2
RubOut2:
                  cmp  BX,0
                   je  InputSymbol2
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit2
Refuse2:
                  lea  DX,@WriteSymb+3
ShowEdit2:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol2
EndInput2:
                  mov  CX,10
                  lea  SI,@ASCIIToHex-1
                  mov  b,0
                  cmp  BX,0
                   je  EndRead2
MetkaRead2:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead2
                  and  AX,000Fh
                  mul  @Factor10
                  add  b,AL
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead2
NegRead2:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead2
                  neg  b
EndRead2:
                  mov  @Factor10,1
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  lea  DI,@ASCIIToHex
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol3:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndInput3
                  cmp  AL,8
                   je  RubOut3
                  cmp  BX,6
                  jae  InputSymbol3
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol3
RubOut3:
                  cmp  BX,0
                   je  InputSymbol3
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol3
EndInput3:
                  mov  CX,10
                  lea  SI,@ASCIIToHex-1
                  mov  _c,0
                  cmp  BX,0
                   je  EndRead3
MetkaRead3:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead3
                  and  AX,000Fh
                  mul  @Factor10
                  add  _c,AL
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead3
NegRead3:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead3
                  neg  _c
EndRead3:
                  mov  @Factor10,1
                  lea  DI,s
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol4:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndRead4
                  cmp  AL,8
                   je  RubOut4
                  cmp  BX,255
                  jae  InputSymbol4
                  cmp  AL,'$'
                   je  Refuse4
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol4
RubOut4:
                  cmp  BX,0
                   je  InputSymbol4
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit4
Refuse4:
                  lea  DX,@WriteSymb+3
ShowEdit4:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol4
EndRead4:
                  mov  @Factor10,1
                  mov  AL,'$'
                  mov  [DI],AL
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  lea  DI,@ASCIIToHex
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol5:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndInput5
                  cmp  AL,8
                   je  RubOut5
                  cmp  BX,6
                  jae  Refuse5
                  cmp  AL,'-'
                  jne  NotMinus5
                  cmp  BX,0
                   je  KeepKey5
NotMinus5:
                  cmp  AL,'0'
                   jb  Refuse5
                  cmp  AL,'9'
                   ja  Refuse5
KeepKey5:
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol5
RubOut5:
                  cmp  BX,0
                   je  InputSymbol5
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit5
Refuse5:
                  lea  DX,@WriteSymb+3
ShowEdit5:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol5
EndInput5:
                  mov  CX,10
                  lea  SI,@ASCIIToHex-1
                  mov  w,0
                  cmp  BX,0
                   je  EndRead5
MetkaRead5:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead5
                  and  AX,000Fh
                  mul  @Factor10
                  add  w,AX
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead5
NegRead5:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead5
                  neg  w
EndRead5:
                  mov  @Factor10,1
                  mov  AX,a
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                  mov  @Smesh,AX
                  lea  DI,@ASCIIToHex
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol6:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndInput6
                  cmp  AL,8
                   je  RubOut6
                  cmp  BX,6
                  jae  Refuse6
                  cmp  AL,'-'
                  jne  NotMinus6
                  cmp  BX,0
                   je  KeepKey6
NotMinus6:
                  cmp  AL,'0'
                   jb  Refuse6
                  cmp  AL,'9'
                   ja  Refuse6
KeepKey6:
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol6
RubOut6:
                  cmp  BX,0
                   je  InputSymbol6
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit6
Refuse6:
                  lea  DX,@WriteSymb+3
ShowEdit6:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol6
EndInput6:
                  mov  CX,10
                  lea  SI,@ASCIIToHex-1
                  mov  DX,BX
                  mov  BX,@Smesh
                  mov  ai[BX],0
                  mov  BX,DX
                  cmp  BX,0
                   je  EndRead6
MetkaRead6:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead6
                  and  AX,000Fh
                  mul  @Factor10
                  mov  DX,BX
                  mov  BX,@Smesh
                  add  ai[BX],AX
                  mov  BX,DX
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead6
NegRead6:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead6
                  mov  BX,@Smesh
                  neg  ai[BX]
EndRead6:
                  mov  @Factor10,1
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  mov  AX,2
                  sub  AX,1
                  inc  AX
                  dec  AX
                  mov  @Smesh,AX
                  lea  DI,@ASCIIToHex
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol7:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndInput7
                  cmp  AL,8
                   je  RubOut7
                  cmp  BX,6
                  jae  Refuse7
                  cmp  AL,'-'
                  jne  NotMinus7
                  cmp  BX,0
                   je  KeepKey7
NotMinus7:
                  cmp  AL,'0'
                   jb  Refuse7
                  cmp  AL,'9'
                   ja  Refuse7
KeepKey7:
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol7
RubOut7:
                  cmp  BX,0
                   je  InputSymbol7
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit7
Refuse7:
                  lea  DX,@WriteSymb+3
ShowEdit7:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol7
EndInput7:
                  mov  CX,10
                  lea  SI,@ASCIIToHex-1
                  mov  DX,BX
                  mov  BX,@Smesh
                  mov  ab[BX],0
                  mov  BX,DX
                  cmp  BX,0
                   je  EndRead7
MetkaRead7:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead7
                  and  AX,000Fh
                  mul  @Factor10
                  mov  DX,BX
                  mov  BX,@Smesh
                  add  ab[BX],AL
                  mov  BX,DX
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead7
NegRead7:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead7
                  mov  BX,@Smesh
                  neg  ab[BX]
EndRead7:
                  mov  @Factor10,1
                  xor  AX,AX
                  mov  AL,b
                  sub  AX,1
                  inc  AX
                  mov  BX,257
                  mul  BX
                  sub  AX,257
                  mov  @Smesh,AX
                  lea  DI,as
                  xor  BX,BX
                  mov  BX,DI
                  add  BX,AX
                  mov  DI,BX
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol8:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndRead8
                  cmp  AL,8
                   je  RubOut8
                  cmp  BX,255
                  jae  InputSymbol8
                  cmp  AL,'$'
                   je  Refuse8
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol8
RubOut8:
                  cmp  BX,0
                   je  InputSymbol8
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit8
Refuse8:
                  lea  DX,@WriteSymb+3
ShowEdit8:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol8
EndRead8:
                  mov  @Factor10,1
                  mov  AL,'$'
                  mov  [DI],AL
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  mov  AX,1
                  sub  AX,1
                  inc  AX
                  mov  BX,2
                  mul  BX
                  sub  AX,2
                  mov  @Smesh,AX
                  lea  DI,@ASCIIToHex
                  mov  AH,0ch
                  xor  BX,BX
InputSymbol9:
                  mov  AL,01h
                  int  21h
                  cmp  AL,13
                   je  EndInput9
                  cmp  AL,8
                   je  RubOut9
                  cmp  BX,6
                  jae  Refuse9
                  cmp  AL,'-'
                  jne  NotMinus9
                  cmp  BX,0
                   je  KeepKey9
NotMinus9:
                  cmp  AL,'0'
                   jb  Refuse9
                  cmp  AL,'9'
                   ja  Refuse9
KeepKey9:
                  mov  [DI],AL
                  inc  DI
                  inc  BX
                  jmp  InputSymbol9
RubOut9:
                  cmp  BX,0
                   je  InputSymbol9
                  dec  DI
                  dec  BX
                  lea  DX,@WriteSymb+4
                  jmp  ShowEdit9
Refuse9:
                  lea  DX,@WriteSymb+3
ShowEdit9:
                  mov  @WriteSymb+3,8
                  mov  @WriteSymb+4,' '
                  mov  @WriteSymb+5,8
                  mov  AH,09h
                  int  21h
                  mov  AH,0ch
                  jmp  InputSymbol9
EndInput9:
                  mov  CX,10
                  lea  SI,@ASCIIToHex-1
                  mov  DX,BX
                  mov  BX,@Smesh
                  mov  aw[BX],0
                  mov  BX,DX
                  cmp  BX,0
                   je  EndRead9
MetkaRead9:
                  mov  AL,[SI+BX]
                  cmp  AL,'-'
                   je  NegRead9
                  and  AX,000Fh
                  mul  @Factor10
                  mov  DX,BX
                  mov  BX,@Smesh
                  add  aw[BX],AX
                  mov  BX,DX
                  mov  AX,@Factor10
                  mul  CX
                  mov  @Factor10,AX
                  dec  BX
                  jnz  MetkaRead9
NegRead9:
                  cmp  @ASCIIToHex,'-'
                  jne  EndRead9
                  mov  BX,@Smesh
                  neg  aw[BX]
EndRead9:
                  mov  @Factor10,1
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin