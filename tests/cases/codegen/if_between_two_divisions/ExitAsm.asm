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
                    b  dw  00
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

                  mov  AX,a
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
                  mov  a,AX

                  mov  AX,a
                 push  AX
                  mov  AX,b
                  pop  BX
                  cmp  BX,AX
                   jg  Then1
                  jmp  AfterTHEN1
Then1:
                  mov  AX,1
                  mov  b,AX

                  jmp  AfterELSE1
AfterTHEN1:
AfterELSE1:
                  mov  AX,b
                 push  AX
                  mov  AX,3
                  pop  BX
                  mov  DX,BX
                  mov  BX,AX
                  mov  AX,DX
                  mov  DX,0
                  cmp  BX,0
                  jne  CoolJmp3
                  jmp  EndPrg
CoolJmp3:
                  div  BX
                  mov  b,AX

                  mov  AX,1
                  mov  a,AX
                 push  AX
                  mov  AX,2
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For1
                  jmp  EndFor1
For1:
                 push  CX
                  mov  AX,b
                 push  AX
                  mov  AX,a
                  pop  BX
                  mov  DX,BX
                  mov  BX,AX
                  mov  AX,DX
                  mov  DX,0
                  cmp  BX,0
                  jne  CoolJmp4
                  jmp  EndPrg
CoolJmp4:
                  div  BX
                  mov  b,AX

                  inc  a
                  pop  CX
                 loop  CoolJmp5
                  jmp  EndFor1
CoolJmp5:
                  jmp  For1
EndFor1:
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin